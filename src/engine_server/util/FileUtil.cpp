/*
 * Turns map files into `Field` values, putting the map path before the name.
 */
#include "engine_server/util/FileUtil.h"

#include "engine_base/Errors.h"
#include "engine_base/LogUtil.h"
#include "engine_base/value/CsvUtil.h"
#include "engine_base/value/Files.h"

namespace gamelayer::server {

Field FileUtil::getConfigFromYml(std::string_view name, bool checkExist) const {
    std::string path = mapPath + std::string{name};
    // "shop" and "shop.yml" both read "shop.yml", while "shop.yaml" would become "shop.yaml.yml".
    if (name.find(".yml") == std::string_view::npos) path += ".yml";

    if (const auto text = readFile(path)) return readYaml(*text, path);
    if (checkExist) return {Object{}, path};
    log.log("FileUtil.getConfigFromYml not file " + path, LogLevel::Error);
    throw DataError(path + ": cannot be read");
}

Field FileUtil::getConfigFromCsv(std::string_view name, int titleRow, bool checkExist) const {
    // No ending is added here, so the name must carry its own.
    const std::string path = mapPath + std::string{name};
    if (checkExist && !canReadFile(path)) return {Object{}, path};
    return CsvUtil::loadCsvFile(path, titleRow);
}

} // namespace gamelayer::server
