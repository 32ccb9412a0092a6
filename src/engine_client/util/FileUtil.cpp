/*
 * Builds paths from the root folder, the map folder and the game's script path, and reads YAML,
 * CSV, XML and JSON files from them into fields. The root and map paths must be set before the
 * loaders that use them are called, since they are simply put in front of the name. The loaders
 * differ mainly in what a missing file means: an empty optional, an empty field or an exception.
 */
#include "engine_client/util/FileUtil.h"

#include "engine_base/Errors.h"
#include "engine_base/LogUtil.h"
#include "engine_base/util/StringUtil.h"
#include "engine_base/value/CsvUtil.h"
#include "engine_base/value/Files.h"
#include "host/client/GameApi.h"

namespace gamelayer::client {
namespace {

std::string ymlPath(const std::string& folder, std::string_view name) {
    // The ending counts as present wherever it stands in the name, so "shop" becomes "shop.yml"
    // and "shop.yml" stays as it is.
    const bool hasEnding = name.find(".yml") != std::string_view::npos;
    return folder + std::string{name} + (hasEnding ? "" : ".yml");
}

std::optional<Field> readYmlFile(const std::string& path) {
    const auto text = readFile(path);
    if (!text) return std::nullopt;
    return readYaml(*text, path);
}

// Flattens the element tree into one map. An element is entered before its children are visited,
// so for a repeated name the last one in document order wins, even if it is a child of the first.
void collectAttributes(const Value& elementList, Object& byName) {
    for (const Value& element : elements(elementList)) {
        Array attributes;
        for (const auto& attribute : members(member(element, "attributes"))) {
            attributes.push_back(Object{{"name", attribute.key()}, {"value", attribute.value()}});
        }
        byName[member(element, "name").as_string()] = std::move(attributes);
        collectAttributes(member(element, "children"), byName);
    }
}

} // namespace

std::string FileUtil::getSettingPath() const {
    return rootPath + game.getScriptPath() + "/setting/";
}

std::string FileUtil::getScriptPath() const {
    constexpr std::string_view twoBackslashes = R"(\\)";
    std::string path = "./" + game.getScriptPath() + "/scripts";
    // Backslashes must be doubled first: if the slashes went first, the pairs put in for them
    // would be doubled again to four. A script path of "a/b" ends as .\\a\\b\\scripts, with two
    // real backslashes at each place.
    path = StringUtil::replaceAll(StringUtil::replaceAll(path, "\\", twoBackslashes), "/", twoBackslashes);
    log.log("FileUtil:getScriptPath " + path);
    return path;
}

std::optional<Field> FileUtil::getGameConfigFromYml(std::string_view name) const {
    return readYmlFile(ymlPath(getSettingPath(), name));
}

std::optional<Field> FileUtil::getGameConfigFromCsv(std::string_view name, int titleRow) const {
    const std::string path = getSettingPath() + std::string{name};
    // Asked beforehand, so that an empty result means an unreadable file and the CSV loader is not
    // called for one.
    if (!canReadFile(path)) return std::nullopt;
    return CsvUtil::loadCsvFile(path, titleRow);
}

Field FileUtil::getConfigFromYml(std::string_view name, bool checkExist) const {
    const std::string path = ymlPath(mapPath, name);
    if (auto config = readYmlFile(path)) return std::move(*config);
    // The flag excuses only a file that cannot be read. Broken YAML has already thrown in the line
    // above, whatever the flag says.
    if (checkExist) return {};
    log.log("FileUtil.getConfigFromYml not file " + path, LogLevel::Error);
    throw DataError(path + ": cannot be read");
}

Field FileUtil::getConfigFromCsv(std::string_view name, int titleRow, bool checkExist) const {
    const std::string path = mapPath + std::string{name};
    // Without the flag the loader runs even for a missing file, and the failure is left to it.
    if (checkExist && !canReadFile(path)) return {};
    return CsvUtil::loadCsvFile(path, titleRow);
}

std::optional<Field> FileUtil::getConfigFromXml(std::string_view name) const {
    const std::string path = mapPath + std::string{name};
    const auto text = readFile(path);
    if (!text) {
        log.log("FileUtil.getConfigFromXml " + std::string{name} + " failed", LogLevel::Error);
        return std::nullopt;
    }
    Object byName;
    collectAttributes(readXml(*text, path).value(), byName);
    return Field{std::move(byName), path};
}

std::optional<Field> FileUtil::getConfigFromJson(const std::string& path) const {
    if (const auto text = readFile(path)) return readJson(*text, path);
    log.log("FileUtil.getConfigFromJson " + path + " not exist", LogLevel::Info);
    return std::nullopt;
}

} // namespace gamelayer::client
