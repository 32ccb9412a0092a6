#pragma once

#include <vector>

#include "Game/common/phase/MatchPhases.h"
#include "Game/common/respawn/RespawnConfig.h"
#include "Game/g1002/server/Define.h"
#include "engine_server/inventory/RandomChest.h"

namespace gamelayer::g1002 {

struct SpawnPoint {
    /// Inside the cage.
    Vector3 cage;
    /// The height of the ground below it, where he respawns.
    double g = 0;

    static SpawnPoint read(const Field& point) { return {point.vector3(), point["g"].number()}; }
};

/// The map's "config.yml".
struct GameConfig {
    common::PhaseTimes times;
    int disableMoveTime;
    std::vector<SpawnPoint> initPos;
    RandomChest inventory;
    common::RespawnConfig respawn;

    static GameConfig read(const Field& config);
};

} // namespace gamelayer::g1002
