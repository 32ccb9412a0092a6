/*
 * Turns the map's settings into one typed struct before the match is built, so a wrong entry shows
 * at the start and not in mid-game. Both place lists need an entry, because the match takes the
 * front of initPos; respawnAdMaxTimes falls back to 1.
 */
#include "Game/g1001/server/GameConfig.h"

#include "Game/common/chest/LootChests.h"

namespace gamelayer::g1001 {

using common::LootChests;
using common::PhaseTimes;
using common::RespawnConfig;

GameConfig GameConfig::read(const Field& config) {
    return {
        .times = PhaseTimes::read(config),
        .disableMoveTime = config["disableMoveTime"].seconds(),
        .ffStartTime = config["ffStartTime"].seconds(),
        .ffTime = config["ffTime"].seconds(),
        .initPos = config["initPos"].nonEmptyList(&Field::vector3),
        .ffPos = config["ffPos"].nonEmptyList(&Field::vector3),
        .inventory = LootChests::read(config["inventory"]),
        .respawn = RespawnConfig::read(config["respawn"]),
        .respawnAdMaxTimes = config["respawnAdMaxTimes"].integerOr(1),
    };
}

} // namespace gamelayer::g1001
