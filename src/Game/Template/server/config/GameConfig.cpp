/*
 * Joins two sources into one config: the map's settings and its monster table. Of the positions
 * under "initPos" only the first is used.
 */
#include "Game/Template/server/config/GameConfig.h"

#include "Game/Template/server/config/MonsterConfig.h"
#include "engine_server/util/FileUtil.h"

namespace gamelayer::g11037 {

GameConfig GameConfig::read(const Field& config, const server::FileUtil& map) {
    return {
        .initPos = config["initPos"].nonEmptyItems().front().vector3(),
        .monsterSettings = MonsterConfig::read(map.getConfigFromCsv("setting/Monster.csv")),
    };
}

} // namespace gamelayer::g11037
