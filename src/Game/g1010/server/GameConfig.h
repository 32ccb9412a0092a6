#pragma once

#include <array>

#include "Game/common/phase/MatchPhases.h"
#include "Game/g1010/server/Define.h"

namespace gamelayer::g1010 {

/// The map's "config.yml".
struct GameConfig {
    static constexpr std::size_t layers = 4;

    common::PhaseTimes times;
    Vector3i initPos;
    /// The lowest height of each layer, from the bottom up.
    std::array<double, layers> floorY;

    static GameConfig read(const Field& config);

    /// The layer of a height, from 1; 0 below them all.
    std::size_t getFloorNum(double y) const;
};

} // namespace gamelayer::g1010
