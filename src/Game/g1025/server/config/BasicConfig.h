#pragma once

#include <array>
#include <map>
#include <optional>
#include <utility>

#include "engine_base/util/VectorUtil.h"
#include "engine_base/value/Field.h"

namespace gamelayer::g1025 {

/// A basic point of "BasicPoint.csv": the origin of one plot and how the plot is turned there.
struct BasicPoint {
    int id = 0;
    /// The world origin of the plot.
    Vector3 basicPos;
    /// Where the hero's own structure stands.
    Vector3i metaPos;
    bool xImage = false;
    bool zImage = false;
    /// Added to every yaw inside the plot.
    double yaw = 0;
};

/// Two corners of a box, each by itself.
using Corners = std::array<Vector3, 2>;

/// The basic points, numbered from 1, and the transforms from a plot's own coordinates to the world's. The two flags
/// turn the plot by a half turn (both), a quarter turn either way (one) or not at all; heights never turn and yaws are
/// only shifted. A number that names no point leaves a value as it is, except where said.
class BasicConfig {
public:
    void init(const Field& rows);

    int basicNum() const { return static_cast<int>(points.size()); }
    const BasicPoint* get(int id) const;

    /// An entity position of the plot, which stays inside its turned block.
    Vector3 getPosByBasic(int id, const Vector3& pos) const;
    /// A box of the plot's blocks, each corner turned by itself.
    Corners getAreaByBasic(int id, const Corners& area) const;
    /// Where a schematic of the plot is placed: the origin plus the offset, unturned; the flags go with it.
    Vector3i getPosViByBasic(int id, const Vector3& pos) const;
    /// Fails with "no can basic by" and the number for a point that does not exist.
    Vector3i getMetaPosByBasic(int id) const;
    double getYawByBasic(int id, double yaw) const;
    /// Mirrored along x, mirrored along z.
    std::pair<bool, bool> getXandZImageByBasics(int id) const;
    /// The block beside and below a collect NPC at that world position that takes its slab.
    std::optional<Vector3i> getResourceGetPosByBasic(int id, const Vector3& pos) const;
    /// The block right below it.
    std::optional<Vector3i> getResourceGetPosiByBasic(int id, const Vector3& pos) const;

private:
    std::map<int, BasicPoint> points;
};

} // namespace gamelayer::g1025
