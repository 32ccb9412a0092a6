#pragma once

#include <vector>

#include "Game/common/phase/MatchPhases.h"
#include "Game/common/respawn/RespawnConfig.h"
#include "Game/g1001/server/Define.h"
#include "engine_server/inventory/RandomChest.h"

namespace gamelayer::g1001 {

/// The map's "config.yml".
struct GameConfig {
    common::PhaseTimes times;
    int disableMoveTime;
    int ffStartTime;
    int ffTime;
    std::vector<Vector3> initPos;
    std::vector<Vector3> ffPos;
    RandomChest inventory;
    common::RespawnConfig respawn;
    /// How often a player may come back by watching an advert.
    int respawnAdMaxTimes;

    static GameConfig read(const Field& config);
};

} // namespace gamelayer::g1001
