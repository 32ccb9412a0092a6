#pragma once

#include "engine_base/util/VectorUtil.h"

namespace gamelayer::server {
class EngineWorld;
}

namespace gamelayer::g1030 {

/// Lays a square of `size` blocks of `blockId` in front of a player who faces `yaw`, in the layer of `pos`, the block
/// under his feet; only air is filled. An even size lands off the grid, and its cells overlap.
void buildFloor(server::EngineWorld& world, double yaw, const Vector3i& pos, int blockId, double size);

} // namespace gamelayer::g1030
