#pragma once

#include <vector>

#include "Game/common/phase/ArenaPhases.h"

namespace gamelayer::g1007 {

/// The map's "config.yml".
struct GameConfig {
    common::PhaseTimes times;
    /// The waiting places.
    std::vector<Vector3> initPos;
    /// The places in the arena.
    std::vector<Vector3> teleportPos;

    static GameConfig read(const Field& config) {
        return {
            .times = common::PhaseTimes::read(config),
            .initPos = config["initPos"].nonEmptyList(&Field::vector3),
            .teleportPos = config["teleportPos"].nonEmptyList(&Field::vector3),
        };
    }
};

} // namespace gamelayer::g1007
