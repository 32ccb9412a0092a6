/*
 * Lays a square floor of blocks in front of a player: the yaw gives a step, the step a centre
 * cell, and each air cell around it is filled.
 */
#include "Game/g1030/server/Magic.h"

#include "Game/common/world/YawStep.h"
#include "engine_base/define/BlockID.h"
#include "engine_base/util/NumberUtil.h"
#include "engine_server/world/EngineWorld.h"

namespace gamelayer::g1030 {

namespace {

/// Cut toward zero, as every cell of the floor is.
int cut(double value) {
    return static_cast<int>(NumberUtil::getIntPart(value));
}

} // namespace

void buildFloor(server::EngineWorld& world, double yaw, const Vector3i& pos, int blockId, double size) {
    const common::GroundStep step = common::yawStep(yaw);
    // Half the square plus one block keeps its near edge off his own cell: size 3 gives 2.5, cut
    // to 2, so rows 1 to 3.
    const double ahead = size / 2 + 1;
    const double centreX = cut(pos.x + step.dx * ahead);
    const double centreZ = cut(pos.z + step.dz * ahead);
    const double half = (size - 1) / 2;
    for (double i = -half; i <= half; i += 1) {
        for (double j = -half; j <= half; j += 1) {
            const Vector3i cell{cut(centreX + i), pos.y, cut(centreZ + j)};
            if (world.getBlockId(cell) == BlockID::AIR) world.setBlock(cell, blockId, 0);
        }
    }
}

} // namespace gamelayer::g1030
