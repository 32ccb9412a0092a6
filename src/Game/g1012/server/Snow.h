#pragma once

#include <map>

#include "Game/common/area/Area.h"
#include "Game/g1012/server/GameConfig.h"
#include "engine_server/Room.h"

namespace gamelayer::g1012 {

/// The snow layers, which are laid once and grow back when they are broken.
class Snow {
public:
    /// The configuration must outlive it.
    Snow(EngineWorld& engineWorld, const GameConfig& gameConfig) : world(engineWorld), config(gameConfig) {}

    /// Covers the top block of every column of the area.
    void prepareSnow(const common::Area& area) const;
    /// A layer was broken there.
    void addSnowPos(const Vector3i& position, Random& random);
    /// For every second of play. A layer that comes back replaces whatever stands there.
    void setSnowBlock();

private:
    /// Looks from the point down to that height.
    void coverColumn(Vector3 point, double bottom) const;

    EngineWorld& world;
    const GameConfig& config;
    /// The broken layers, and how many more seconds each lets pass.
    std::map<Vector3i, int> snowPos;
};

} // namespace gamelayer::g1012
