#pragma once

#include <vector>

#include "engine_base/value/Field.h"

namespace gamelayer::g1001 {

/// The map's "config.yml", but for the chests and the respawn prices, which their own classes read.
struct GameConfig {
    int waitingPlayerTime;
    int disableMoveTime;
    int prepareTime;
    int gameTime;
    /// The countdown before the final fight, and the fight itself.
    int ffStartTime;
    int ffTime;
    int gameOverTime;
    int respawnAdMaxTimes;
    std::vector<Vector3> initPos;
    std::vector<Vector3> ffPos;

    static GameConfig read(const Field& config);
};

} // namespace gamelayer::g1001
