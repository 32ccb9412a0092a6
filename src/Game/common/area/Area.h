#pragma once

#include <vector>

#include "engine_base/util/VectorUtil.h"

namespace gamelayer::common {

/// A box along the axes. Unlike `IArea`, it includes every one of its bounds.
struct Area {
    /// The smallest that holds all the points, of which there must be at least one.
    explicit Area(const std::vector<Vector3>& points);

    bool inArea(const Vector3& point) const;
    /// Within it, or straight above or below it.
    bool inBlockPlaceArea(const Vector3& point) const;

    Vector3 min;
    Vector3 max;
};

} // namespace gamelayer::common
