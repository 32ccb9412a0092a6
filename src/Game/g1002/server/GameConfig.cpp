#include "Game/g1002/server/GameConfig.h"

#include "Game/common/chest/LootChests.h"

namespace gamelayer::g1002 {

using common::LootChests;
using common::PhaseTimes;
using common::RespawnConfig;

GameConfig GameConfig::read(const Field& config) {
    // No rule uses these two, but a map must have them.
    config["sppItems"].required();
    config["clzItems"].required();
    return {
        .times = PhaseTimes::read(config),
        .disableMoveTime = config["disableMoveTime"].seconds(),
        .initPos = config["initPos"].nonEmptyList(SpawnPoint::read),
        .inventory = LootChests::read(config["inventory"]),
        .respawn = RespawnConfig::read(config["respawn"]),
    };
}

} // namespace gamelayer::g1002
