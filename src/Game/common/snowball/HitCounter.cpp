/*
 * Takes blocks away under snowball hits, keeping a countdown for each hit position that began on a
 * listed block.
 */
#include "Game/common/snowball/HitCounter.h"

#include "engine_server/world/EngineWorld.h"

namespace gamelayer::common {

void HitCounter::onSnowballHit(const Vector3& position) {
    const Vector3i block = VectorUtil::toVector3i(position);
    const std::string key = VectorUtil::hashVector3(position);
    if (const auto counted = hitCount.find(key); counted != hitCount.end()) {
        int& hitsLeft = counted->second;
        if (hitsLeft > 0 && --hitsLeft <= 0) world.setBlockToAir(block);
        return;
    }
    const auto listed = hits.find(world.getBlockId(block));
    if (listed == hits.end()) return world.setBlockToAir(block);
    // This first hit counts too.
    const int hitsLeft = listed->second - 1;
    // With 3 hits listed, the first stores 2, the next leaves 1, and the third reaches 0 and
    // removes the block.
    hitCount[key] = hitsLeft;
    if (hitsLeft <= 0) world.setBlockToAir(block);
}

} // namespace gamelayer::common
