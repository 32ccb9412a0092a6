#pragma once

#include <optional>

#include "engine_base/util/VectorUtil.h"

namespace gamelayer {

class Field;
class LogUtil;

/// An axis-aligned box. It holds the points from its min up to but not including its max on each axis.
struct IArea {
    IArea() = default;
    /// From two opposite corners, in either order.
    IArea(const Vector3& pos1, const Vector3& pos2) { initByPos(pos1, pos2); }

    /// Each axis from two values in either order.
    void init(double x1, double x2, double y1, double y2, double z1, double z2);
    /// From a list of two corners: `[[x, y, z], [x, y, z]]`.
    void initByMatrix(const Field& matrix);
    void initByPos(const Vector3& pos1, const Vector3& pos2) { init(pos1.x, pos2.x, pos1.y, pos2.y, pos1.z, pos2.z); }

    bool inArea(const Vector3& pos) const { return inAreaXZ(pos) && minY <= pos.y && pos.y < maxY; }
    /// Ignores the height.
    bool inAreaXZ(const Vector3& pos) const { return minX <= pos.x && pos.x < maxX && minZ <= pos.z && pos.z < maxZ; }

    Vector3 getMinPos() const { return {minX, minY, minZ}; }
    Vector3 getMaxPos() const { return {maxX, maxY, maxZ}; }
    /// Truncated toward zero.
    Vector3i getMinBlockPos() const { return VectorUtil::toVector3i(getMinPos()); }
    Vector3i getMaxBlockPos() const { return VectorUtil::toVector3i(getMaxPos()); }

    /// What the two boxes share; flat if they only touch. If they lie apart, that is printed and there is none.
    std::optional<IArea> getOverlapArea(const IArea& area, const LogUtil& log) const;

    friend bool operator==(const IArea&, const IArea&) = default;

    double minX = 0, maxX = 0, minY = 0, maxY = 0, minZ = 0, maxZ = 0;
};

} // namespace gamelayer
