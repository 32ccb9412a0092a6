/*
 * Loads the plots' origins and turns, and converts plot coordinates into world coordinates with
 * them. Each transform looks up the point by its number, picks one of four cases from the two
 * mirror flags and adds the origin. Entity positions and block corners need different formulas,
 * because a position lies inside a block while a corner names one. The collect NPC lookups differ:
 * they take a position already in the world and add no origin.
 */
#include "Game/g1025/server/config/BasicConfig.h"

#include <fmt/core.h>

#include "Game/g1025/server/config/Cells.h"
#include "engine_base/Errors.h"

namespace gamelayer::g1025 {
namespace {

// A plot is 29 blocks long (x) and 22 wide (z). Reversing an axis maps a block c to the last block minus c, and an
// entity position p, which lies inside a block, to one more than that minus p.
constexpr double lastX = 28;
constexpr double lastZ = 21;

} // namespace

// Replaces whatever was loaded before; of two rows with the same id the later one stays.
void BasicConfig::init(const Field& rows) {
    points.clear();
    for (const Field& row : rows.entries()) {
        BasicPoint point{.id = row["id"].integer(),
                         .basicPos = vectorCells(row, "x", "y", "z"),
                         .metaPos = blockCells(row, "metaX", "metaY", "metaZ"),
                         .xImage = flagCell(row, "xImage"),
                         .zImage = flagCell(row, "zImage"),
                         .yaw = row["yaw"].number()};
        points.insert_or_assign(point.id, point);
    }
}

const BasicPoint* BasicConfig::get(int id) const {
    const auto found = points.find(id);
    return found == points.end() ? nullptr : &found->second;
}

// One flag alone also swaps the axes, so the plot then covers 22 blocks along x and 29 along z.
// From the origin, x 3.5 and z 2.5 become 25.5 and 19.5 with both flags, 2.5 and 25.5 with zImage
// alone, 19.5 and 3.5 with xImage alone. Both flags must be tested first, or a single-flag case
// would catch them.
Vector3 BasicConfig::getPosByBasic(int id, const Vector3& p) const {
    const BasicPoint* point = get(id);
    if (!point) return p;
    const Vector3& b = point->basicPos;
    if (point->xImage && point->zImage) return {b.x + lastX + 1 - p.x, b.y + p.y, b.z + lastZ + 1 - p.z};
    if (point->zImage) return {b.x + p.z, b.y + p.y, b.z + lastX + 1 - p.x};
    if (point->xImage) return {b.x + lastZ + 1 - p.z, b.y + p.y, b.z + p.x};
    return {b.x + p.x, b.y + p.y, b.z + p.z};
}

// Block numbers reverse without the extra 1: block 0 becomes 28 along x. A turn can swap which
// corner is the lower one: with both flags, (0, 0) and (28, 21) become (28, 21) and (0, 0).
// Callers must not take the first corner for the minimum.
Corners BasicConfig::getAreaByBasic(int id, const Corners& area) const {
    const BasicPoint* point = get(id);
    if (!point) return area;
    const Vector3& b = point->basicPos;
    const auto turn = [&](const Vector3& c) -> Vector3 {
        if (point->xImage && point->zImage) return {b.x + lastX - c.x, b.y + c.y, b.z + lastZ - c.z};
        if (point->zImage) return {b.x + c.z, b.y + c.y, b.z + lastX - c.x};
        if (point->xImage) return {b.x + lastZ - c.z, b.y + c.y, b.z + c.x};
        return {b.x + c.x, b.y + c.y, b.z + c.z};
    };
    return {turn(area[0]), turn(area[1])};
}

Vector3i BasicConfig::getPosViByBasic(int id, const Vector3& pos) const {
    const BasicPoint* point = get(id);
    if (!point) return VectorUtil::newVector3i(pos.x, pos.y, pos.z);
    const Vector3& b = point->basicPos;
    // Origin and offset are added before the cut to whole blocks, so their fractions count
    // together.
    return VectorUtil::newVector3i(b.x + pos.x, b.y + pos.y, b.z + pos.z);
}

Vector3i BasicConfig::getMetaPosByBasic(int id) const {
    const BasicPoint* point = get(id);
    if (!point) throw DataError(fmt::format("no can basic by{}", id));
    return point->metaPos;
}

double BasicConfig::getYawByBasic(int id, double yaw) const {
    const BasicPoint* point = get(id);
    return point ? point->yaw + yaw : yaw;
}

std::pair<bool, bool> BasicConfig::getXandZImageByBasics(int id) const {
    const BasicPoint* point = get(id);
    return point ? std::pair{point->xImage, point->zImage} : std::pair{false, false};
}

// The side follows the plot's turn: it is one block towards positive z on an unturned plot, and
// the same quarter or half turn as in getPosByBasic carries it to the other three sides.
std::optional<Vector3i> BasicConfig::getResourceGetPosByBasic(int id, const Vector3& pos) const {
    const BasicPoint* point = get(id);
    if (!point) return std::nullopt;
    const Vector3i p = VectorUtil::newVector3i(pos.x, pos.y, pos.z);
    if (point->xImage && point->zImage) return Vector3i{p.x, p.y - 1, p.z - 1};
    if (point->zImage) return Vector3i{p.x + 1, p.y - 1, p.z};
    if (point->xImage) return Vector3i{p.x - 1, p.y - 1, p.z};
    return Vector3i{p.x, p.y - 1, p.z + 1};
}

std::optional<Vector3i> BasicConfig::getResourceGetPosiByBasic(int id, const Vector3& pos) const {
    if (!get(id)) return std::nullopt;
    const Vector3i p = VectorUtil::newVector3i(pos.x, pos.y, pos.z);
    return Vector3i{p.x, p.y - 1, p.z};
}

} // namespace gamelayer::g1025
