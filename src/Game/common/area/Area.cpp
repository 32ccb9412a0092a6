/*
 * Grows a box around a list of points, one coordinate at a time, and tests positions against it,
 * the full test adding height to the ground-plane one.
 */
#include "Game/common/area/Area.h"

#include <algorithm>

namespace gamelayer::common {

// `max` starts as a copy of `min`, so `min` must stay declared before it; `at` throws on an empty
// list.
Area::Area(const std::vector<Vector3>& points) : min(points.at(0)), max(min) {
    for (const auto& [x, y, z] : points) {
        min = {std::min(min.x, x), std::min(min.y, y), std::min(min.z, z)};
        max = {std::max(max.x, x), std::max(max.y, y), std::max(max.z, z)};
    }
}

bool Area::inArea(const Vector3& point) const {
    return inBlockPlaceArea(point) && min.y <= point.y && point.y <= max.y;
}

bool Area::inBlockPlaceArea(const Vector3& point) const {
    return min.x <= point.x && point.x <= max.x && min.z <= point.z && point.z <= max.z;
}

} // namespace gamelayer::common
