/*
 * Builds boxes from corners in any order and intersects them. Everything goes through init, which
 * sorts each axis so that min never exceeds max.
 */
#include "engine_base/IArea.h"

#include <algorithm>
#include <tuple>

#include "engine_base/LogUtil.h"
#include "engine_base/value/Field.h"

namespace gamelayer {

void IArea::init(double x1, double x2, double y1, double y2, double z1, double z2) {
    std::tie(minX, maxX) = std::minmax(x1, x2);
    std::tie(minY, maxY) = std::minmax(y1, y2);
    std::tie(minZ, maxZ) = std::minmax(z1, z2);
}

void IArea::initByMatrix(const Field& matrix) {
    const Vector3 first = matrix[0].vector3();
    initByPos(first, matrix[1].vector3());
}

std::optional<IArea> IArea::getOverlapArea(const IArea& area, const LogUtil& log) const {
    const Vector3 low{std::max(minX, area.minX), std::max(minY, area.minY), std::max(minZ, area.minZ)};
    const Vector3 high{std::min(maxX, area.maxX), std::min(maxY, area.maxY), std::min(maxZ, area.maxZ)};
    // Only a real gap counts as apart: x from 0 to 2 and from 2 to 5 gives 2 to 2, a flat box that
    // holds no point.
    if (low.x > high.x || low.y > high.y || low.z > high.z) {
        log.print("not OverlapArea");
        return std::nullopt;
    }
    return IArea{low, high};
}

} // namespace gamelayer
