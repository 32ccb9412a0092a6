#pragma once

#include <string>
#include <string_view>

#include "engine_base/value/Field.h"

namespace gamelayer {

class LogUtil;

namespace server {

/// Reads the files of the room's map. A missing file throws a `DataError`; with `checkExist` it reads as empty.
class FileUtil {
public:
    /// The row of a table that usually holds the column titles.
    static constexpr int usualTitleRow = 2;

    explicit FileUtil(const LogUtil& logUtil) : log(logUtil) {}

    /// Put before every name, so it ends in the folder separator.
    void setMapPath(std::string path) { mapPath = std::move(path); }
    const std::string& getMapPath() const { return mapPath; }

    /// The name may leave ".yml" out.
    Field getConfigFromYml(std::string_view name, bool checkExist = false) const;
    /// The rows by their first cells; walk them with `entries`.
    Field getConfigFromCsv(std::string_view name, int titleRow = usualTitleRow, bool checkExist = false) const;

private:
    const LogUtil& log;
    std::string mapPath;
};

} // namespace server
} // namespace gamelayer
