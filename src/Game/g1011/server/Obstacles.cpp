/*
 * Counts down the hits on an obstacle and clears its block at the last one.
 */
#include "Game/g1011/server/Obstacles.h"

#include "engine_server/world/EngineWorld.h"

namespace gamelayer::g1011 {

void Obstacles::onSnowballHit(const Vector3& position) {
    const Vector3i block = VectorUtil::toVector3i(position);
    const std::string key = VectorUtil::hashVector3(position);
    if (!hitCount.contains(key)) {
        const auto obstacle = hp.find(world.getBlockId(block));
        if (obstacle == hp.end()) return world.setBlockToAir(block);
        hitCount[key] = obstacle->second;
    }
    int& hitsLeft = hitCount[key];
    // With 3 hits the count runs 2, 1, 0 and the third clears the block; at 0 further hits do
    // nothing.
    if (hitsLeft > 0 && --hitsLeft == 0) world.setBlockToAir(block);
}

} // namespace gamelayer::g1011
