/*
 * Reads the match's settings from the map's file and tells which layer a height belongs to.
 */
#include "Game/g1010/server/GameConfig.h"

namespace gamelayer::g1010 {

using common::PhaseTimes;

GameConfig GameConfig::read(const Field& config) {
    const Field floorY = config["floorY"];
    return {
        .times = PhaseTimes::read(config),
        .initPos = VectorUtil::toVector3i(config["initPos"].vector3()),
        .floorY = {floorY["F1"].number(), floorY["F2"].number(), floorY["F3"].number(), floorY["F4"].number()},
    };
}

std::size_t GameConfig::getFloorNum(double y) const {
    // Goes from the top down, so floorY must ascend. Counting one above the index lets the
    // unsigned counter stop at 0 without wrapping.
    for (std::size_t layer = layers; layer > 0; --layer) {
        if (y >= floorY[layer - 1]) return layer;
    }
    return 0;
}

} // namespace gamelayer::g1010
