#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine_base/value/Field.h"

namespace gamelayer {
class LogUtil;
}

namespace gamelayer::host::client {
class GameApi;
}

namespace gamelayer::client {

/// The client's folders, and a loader for each kind of file in them. A broken file throws a `DataError`.
class FileUtil {
public:
    static constexpr int defaultTitleRow = 2;

    FileUtil(const host::client::GameApi& gameApi, const LogUtil& logUtil) : game(gameApi), log(logUtil) {}

    void setMapPath(std::string_view path) { mapPath = std::string{path} + '/'; }
    void setRootPath(std::string_view path) { rootPath = std::string{path} + '/'; }
    /// Like the root path, it ends in "/", and is empty until the first map has loaded.
    const std::string& getMapPath() const { return mapPath; }
    const std::string& getRootPath() const { return rootPath; }
    /// The game's setting folder.
    std::string getSettingPath() const;
    /// The game's script folder in the form that Windows tools take.
    std::string getScriptPath() const;

    // From the setting folder, where a missing file is no fault. The ending ".yml" may be left out.
    std::optional<Field> getGameConfigFromYml(std::string_view name) const;
    std::optional<Field> getGameConfigFromCsv(std::string_view name, int titleRow = defaultTitleRow) const;

    // From the map folder. A missing file is an empty map with `checkExist`, and throws without.
    Field getConfigFromYml(std::string_view name, bool checkExist = false) const;
    Field getConfigFromCsv(std::string_view name, int titleRow = defaultTitleRow, bool checkExist = false) const;
    /// A map from element name to the list of its attributes, each `{name, value}`; of several elements of one name,
    /// the last. A missing file is logged.
    std::optional<Field> getConfigFromXml(std::string_view name) const;

    /// From a full path. A missing file is logged.
    std::optional<Field> getConfigFromJson(const std::string& path) const;

private:
    const host::client::GameApi& game;
    const LogUtil& log;
    std::string mapPath;
    std::string rootPath;
};

} // namespace gamelayer::client
