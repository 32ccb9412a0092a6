#pragma once

#include "engine_base/util/VectorUtil.h"

namespace gamelayer::server::PointUtil {

/// For a point of the ground plane, whose `y` is the world's z. The borders lie inside.
constexpr bool pointInRect(const Vector2& point, double minX, double maxX, double minZ, double maxZ) {
    return minX <= point.x && point.x <= maxX && minZ <= point.y && point.y <= maxZ;
}

} // namespace gamelayer::server::PointUtil
