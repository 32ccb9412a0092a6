/*
 * Turns the map's configuration into the settings of the match and into the rotation of its
 * scenes. Both functions read the same file, and each scene comes from a file of its own that the
 * configuration names.
 */
#include "Game/g1009/server/GameConfig.h"

#include "engine_base/value/Field.h"
#include "engine_server/Room.h"
#include "engine_server/util/FileUtil.h"

namespace gamelayer::g1009 {

GameConfig GameConfig::read(const Field& config) {
    const std::vector<double> initPos = config["initPos"].numbers(3);
    return {
        .times = {.prepareTime = config["prepareTime"].seconds(),
                  .assignRoleTime = config["assignRoleTime"].seconds(),
                  .gameOverTime = config["gameOverTime"].seconds(),
                  .startPlayers = config["startPlayers"].count()},
        .gameTime = config["gameTime"].seconds(),
        .resetTime = config["resetTime"].seconds(),
        .coinMapping = config["coinMapping"].required().list(&CoinMapping::read),
        .initPos = VectorUtil::newVector3i(initPos[0], initPos[1], initPos[2]),
    };
}

common::SceneRotation<Scene> GameConfig::readScenes(Room& room, const Field& config) {
    std::vector<Scene> scenes;
    int beginIndex = 0;
    for (const Field& entry : config["scenes"].nonEmptyItems()) {
        scenes.emplace_back(room, room.fileUtil().getConfigFromYml(entry["path"].text()), beginIndex);
        // The next scene's merchants are numbered from where this scene's end: if the first store
        // ends at 3, the second begins at 3.
        beginIndex = scenes.back().getStore().end();
    }
    return common::SceneRotation<Scene>{std::move(scenes)};
}

} // namespace gamelayer::g1009
