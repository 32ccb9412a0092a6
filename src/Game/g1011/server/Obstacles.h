#pragma once

#include <map>
#include <string>

#include "Game/g1011/server/Define.h"
#include "engine_base/util/VectorUtil.h"
#include "engine_server/Room.h"

namespace gamelayer::g1011 {

/// What snowballs do to blocks: an obstacle stands several hits, and any other block goes at the first.
class Obstacles {
public:
    /// `obstacle` gives the hits that a block stands by its id, and must outlive it.
    Obstacles(EngineWorld& engineWorld, const std::map<int, int>& obstacle) : world(engineWorld), hp(obstacle) {}

    void onSnowballHit(const Vector3& position);

private:
    EngineWorld& world;
    const std::map<int, int>& hp;
    /// The hits left, by the position as the host gave it. A spent count stays, so that nothing which is built there
    /// later can be shot away.
    std::map<std::string, int> hitCount;
};

} // namespace gamelayer::g1011
