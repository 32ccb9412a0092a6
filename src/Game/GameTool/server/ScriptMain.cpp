// A map maker's tool in the form of a mode: it lists where marker blocks stand, as a table for a real mode's map.

#include "engine_server/ScriptMain.h"

#include <fmt/core.h>

#include "Game/GameTool/server/MapAreaConfig.h"
#include "engine_base/value/Files.h"
#include "engine_server/util/FileUtil.h"

namespace gamelayer::g9999 {
namespace {

/// All its work is done at game init.
struct GameTool {
    GameTool(server::Room& room, const Field& /*config*/) {
        const MapAreaConfig areas{room.fileUtil().getConfigFromCsv("MapArea.csv")};
        const std::string path = room.settings().workingFolder + MapAreaConfig::resultFile;
        if (writeFile(path, areas.scan(room.engineWorld()))) {
            room.log().print(fmt::format("{} created succeed !", MapAreaConfig::resultFile));
        } else {
            room.log().log("cannot write " + path, LogLevel::Error);
        }
    }
};

} // namespace

server::ModeEntry serverMode() {
    return server::ScriptMain<GameTool>::entry("g9999", "The map-area tool: lists the marker blocks in a map's boxes");
}

} // namespace gamelayer::g9999
