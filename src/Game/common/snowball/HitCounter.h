#pragma once

#include <map>
#include <string>

#include "Game/common/Server.h"
#include "engine_base/util/VectorUtil.h"
#include "engine_server/world/EngineWorld.h"

namespace gamelayer::common {

/// What snowballs do to blocks: a listed block stands as many hits as its row says, any other goes at the first.
class HitCounter {
public:
    /// `hitsByBlockId` gives the hits that a block stands by its id, and must outlive it.
    HitCounter(EngineWorld& engineWorld, const std::map<int, int>& hitsByBlockId)
        : world(engineWorld), hits(hitsByBlockId) {}

    /// A snowball hit at the position as the host reports it; the block is that position cut toward zero.
    void onSnowballHit(const Vector3& position);

private:
    EngineWorld& world;
    const std::map<int, int>& hits;
    /// The hits left, by the position's text as the host gave it. A spent count stays, so that nothing which is built
    /// there later can be shot away.
    std::map<std::string, int> hitCount;
};

} // namespace gamelayer::common
