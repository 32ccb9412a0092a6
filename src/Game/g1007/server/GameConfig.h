#pragma once

#include <vector>

#include "Game/common/phase/MatchPhases.h"
#include "Game/g1007/server/Define.h"

namespace gamelayer::g1007 {

/// The map's "config.yml".
struct GameConfig {
    common::PhaseTimes times;
    /// The waiting places.
    std::vector<Vector3> initPos;
    /// The places in the arena.
    std::vector<Vector3> teleportPos;

    static GameConfig read(const Field& config);
};

} // namespace gamelayer::g1007
