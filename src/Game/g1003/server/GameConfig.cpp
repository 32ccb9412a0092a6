/*
 * Turns the map's settings into one `GameConfig`, leaving phase times, chests and respawns to
 * their own readers.
 */
#include "Game/g1003/server/GameConfig.h"

#include "Game/common/chest/LootChests.h"

namespace gamelayer::g1003 {

using common::LootChests;
using common::PhaseTimes;
using common::RespawnConfig;

// Neither list of places may be empty; the match uses the first start place as the room's initial
// position.
GameConfig GameConfig::read(const Field& config) {
    // No rule uses these two, but a map must have them.
    config["sppItems"].required();
    // The value is not kept; a map without the key fails here.
    config["clzItems"].required();
    return {
        .times = PhaseTimes::read(config),
        .disableMoveTime = config["disableMoveTime"].seconds(),
        .ffStartTime = config["ffStartTime"].seconds(),
        .ffTime = config["ffTime"].seconds(),
        .initPos = config["initPos"].nonEmptyList(&Field::vector3),
        .ffPos = config["ffPos"].nonEmptyList(&Field::vector3),
        .inventory = LootChests::read(config["inventory"]),
        .respawn = RespawnConfig::read(config["respawn"]),
    };
}

} // namespace gamelayer::g1003
