/*
 * Covers the columns of an area with snow and restores broken layers later. Broken positions wait
 * in a map with a random delay, which setSnowBlock() counts down.
 */
#include "Game/g1012/server/Snow.h"

#include "engine_base/define/BlockID.h"
#include "engine_server/world/EngineWorld.h"

namespace gamelayer::g1012 {

using common::Area;

void Snow::prepareSnow(const Area& area) const {
    for (double x = area.min.x; x <= area.max.x; ++x) {
        for (double z = area.min.z; z <= area.max.z; ++z) coverColumn({x, area.max.y, z}, area.min.y);
    }
}

void Snow::coverColumn(Vector3 point, double bottom) const {
    for (; point.y >= bottom; --point.y) {
        const Vector3i block = VectorUtil::toVector3i(point);
        const int id = world.getBlockId(block);
        // The first block that is neither air nor snow decides the column, even if it is to stay
        // bare.
        if (id == BlockID::AIR || id == BlockID::SNOW) continue;
        if (!config.noSnowIds.contains(id))
            world.setBlock(config.changeSnowIds.contains(id) ? block : VectorUtil::getPosY(block), BlockID::SNOW);
        return;
    }
}

void Snow::addSnowPos(const Vector3i& position, Random& random) {
    constexpr int shortestDelay = 15;
    constexpr int longestDelay = 20;
    // Breaking the same spot again restarts its delay.
    snowPos[position] = random.between(shortestDelay, longestDelay);
}

void Snow::setSnowBlock() {
    for (auto& [position, delay] : snowPos) {
        // A delay of 15 drops below zero at the sixteenth call, one of 20 at the twenty-first.
        if (--delay < 0) world.setBlock(position, BlockID::SNOW);
    }
    // Erasing inside the loop would invalidate its iterator.
    std::erase_if(snowPos, [](const auto& entry) { return entry.second < 0; });
}

} // namespace gamelayer::g1012
