#include "Game/g1001/server/GameConfig.h"

namespace gamelayer::g1001 {

GameConfig GameConfig::read(const Field& config) {
    return {
        .waitingPlayerTime = config["waitingPlayerTime"].seconds(),
        .disableMoveTime = config["disableMoveTime"].seconds(),
        .prepareTime = config["prepareTime"].seconds(),
        .gameTime = config["gameTime"].seconds(),
        .ffStartTime = config["ffStartTime"].seconds(),
        .ffTime = config["ffTime"].seconds(),
        .gameOverTime = config["gameOverTime"].seconds(),
        .respawnAdMaxTimes = config["respawnAdMaxTimes"].integerOr(1),
        .initPos = config["initPos"].nonEmptyList(&Field::vector3),
        .ffPos = config["ffPos"].nonEmptyList(&Field::vector3),
    };
}

} // namespace gamelayer::g1001
