#pragma once

#include <algorithm>
#include <optional>
#include <vector>

#include "engine_base/util/VectorUtil.h"

namespace gamelayer {

class Random;

namespace MathUtil {

// Seven digits, not the full values.
inline constexpr double DEG2RAD = 0.01745329;
inline constexpr double RAD2DEG = 57.29577;

/// A whole-number point of the ground plane.
struct GroundPoint {
    int x = 0, z = 0;
    friend constexpr auto operator<=>(const GroundPoint&, const GroundPoint&) = default;
};

/// A rectangle of the ground plane: left to right along x, bottom to top along z.
struct GroundRect {
    double left = 0, right = 0, bottom = 0, top = 0;
};

/// The measures of an entity.
struct Body {
    Vector3 position;
    double width = 0, height = 0, scale = 1;
};

double distanceSquare3d(const Vector3& a, const Vector3& b);
/// On the ground plane.
double distanceSquare2d(const Vector3& a, const Vector3& b);
/// Strictly less.
bool checkDisLessThan(const Vector3& a, const Vector3& b, double distance);

/// Clamps, unless `low` is not below `high`.
template <class Number>
constexpr Number bound(Number number, Number low, Number high) {
    return low >= high ? number : std::clamp(number, low, high);
}

// Ranges include both ends.

/// The numbers from `low` to `high`.
std::vector<int> createTable(int low, int high);
std::vector<int> randomIntRepeat(Random& random, int low, int high, int count);
/// Distinct numbers in the order drawn; none if the range holds too few.
std::optional<std::vector<int>> randomIntNoRepeat(Random& random, int low, int high, int count);
/// Distinct points; empty if the rectangle holds too few.
std::vector<GroundPoint> randomInRect(Random& random, int minX, int maxX, int minZ, int maxZ, int count);
/// A point at whole offsets from the centre and at its height. Each x is equally likely, so the draw is not uniform.
Vector3 randomInCircle(Random& random, const Vector3& center, int radius);

/// False if either is missing. Boxes that only touch do not collide.
bool isCollision(const std::optional<Body>& a, const std::optional<Body>& b);
/// The edges lie outside.
bool checkPosInRect(const Vector3& pos, const GroundRect& rect);

double GetVector3Dot(const Vector3& a, const Vector3& b);
Vector3 GetVector3Cross(const Vector3& a, const Vector3& b);
/// The length.
double GetVector3Module(const Vector3& vector);
/// In degrees; none if either has no length.
std::optional<double> GetVector3Angle(const Vector3& a, const Vector3& b);

} // namespace MathUtil
} // namespace gamelayer
