/*
 * Does plane and space geometry on vectors and draws random numbers and points. Lengths, angles
 * and 3D distances all reduce to one dot product, and distances stay squared so that comparing
 * them needs no root. The draws take their randomness from the caller's generator. Those that
 * promise distinct results first compare the count with the size of the range, because their loops
 * rely on enough values being there.
 */
#include "engine_base/util/MathUtil.h"

#include <cmath>
#include <cstdint>
#include <numbers>
#include <set>

#include "engine_base/Random.h"

namespace gamelayer::MathUtil {
namespace {

/// How many whole numbers lie from `low` to `high`. A double, so that a product of two cannot overflow.
double amountBetween(double low, double high) {
    // A reversed range counts as 0. Without that floor, two reversed ranges such as 5 to 3 would
    // each give -1 and multiply to a positive 1 in `randomInRect`.
    return std::max(high - low + 1, 0.0);
}

} // namespace

double distanceSquare3d(const Vector3& a, const Vector3& b) {
    const Vector3 gap = VectorUtil::sub3(a, b);
    return GetVector3Dot(gap, gap);
}

double distanceSquare2d(const Vector3& a, const Vector3& b) {
    return distanceSquare3d({a.x, 0, a.z}, {b.x, 0, b.z});
}

bool checkDisLessThan(const Vector3& a, const Vector3& b, double distance) {
    // With a distance of 5, a gap of (3, 0, 4) compares 25 with 25 and fails.
    return distanceSquare3d(a, b) < distance * distance;
}

std::vector<int> createTable(int low, int high) {
    std::vector<int> numbers;
    // The counter is wider than `int`, so it can step past `high` and end the loop even when
    // `high` is the largest `int`.
    for (std::int64_t number = low; number <= high; ++number) numbers.push_back(static_cast<int>(number));
    return numbers;
}

std::vector<int> randomIntRepeat(Random& random, int low, int high, int count) {
    std::vector<int> drawn;
    while (std::ssize(drawn) < count) drawn.push_back(random.between(low, high));
    return drawn;
}

std::optional<std::vector<int>> randomIntNoRepeat(Random& random, int low, int high, int count) {
    if (count > amountBetween(low, high)) return std::nullopt;
    std::vector<int> left = createTable(low, high), drawn;
    while (std::ssize(drawn) < count) {
        // Moving the pick to the back makes its removal cheap, and the order of the rest does not
        // matter. From 1 2 3 4 a pick of 2 leaves 1 4 3.
        std::swap(random.pick(left), left.back());
        drawn.push_back(left.back());
        left.pop_back();
    }
    return drawn;
}

std::vector<GroundPoint> randomInRect(Random& random, int minX, int maxX, int minZ, int maxZ, int count) {
    // The loop below ends only when enough distinct points exist.
    if (count > amountBetween(minX, maxX) * amountBetween(minZ, maxZ)) return {};
    std::vector<GroundPoint> drawn;
    std::set<GroundPoint> taken;
    while (std::ssize(drawn) < count) {
        const GroundPoint point{random.between(minX, maxX), random.between(minZ, maxZ)};
        // A repeated point is dropped and drawn again, so draws grow as the count nears the number
        // of points. The set finds repeats, the vector keeps the order.
        if (taken.insert(point).second) drawn.push_back(point);
    }
    return drawn;
}

Vector3 randomInCircle(Random& random, const Vector3& center, int radius) {
    const double r = radius;
    const auto x = static_cast<double>(random.between<std::int64_t>(-std::int64_t{radius}, radius));
    // Half the chord at this x, rounded down so that the point stays within the circle. Radius 5
    // and x 3 give 4, so z is drawn from -4 to 4.
    const auto reach = static_cast<int>(std::sqrt(r * r - x * x));
    return {center.x + x, center.y, center.z + random.between(-reach, reach)};
}

bool isCollision(const std::optional<Body>& a, const std::optional<Body>& b) {
    if (!a || !b) return false;
    const Vector3 gap = VectorUtil::sub3(a->position, b->position);
    // Boxes overlap on an axis when their positions are closer than half the sum of their scaled
    // sizes. Width serves both x and z, and rotation plays no part.
    const double across = (a->width * a->scale + b->width * b->scale) / 2;
    const double upward = (a->height * a->scale + b->height * b->scale) / 2;
    return std::abs(gap.x) < across && std::abs(gap.z) < across && std::abs(gap.y) < upward;
}

bool checkPosInRect(const Vector3& pos, const GroundRect& rect) {
    return rect.left < pos.x && pos.x < rect.right && rect.bottom < pos.z && pos.z < rect.top;
}

double GetVector3Dot(const Vector3& a, const Vector3& b) {
    return a.x * b.x + a.y * b.y + a.z * b.z;
}

Vector3 GetVector3Cross(const Vector3& a, const Vector3& b) {
    // The order of the arguments sets the sign: (1, 0, 0) and (0, 1, 0) give (0, 0, 1), swapped
    // they give (0, 0, -1).
    return {a.y * b.z - b.y * a.z, b.x * a.z - a.x * b.z, a.x * b.y - b.x * a.y};
}

double GetVector3Module(const Vector3& vector) {
    return std::sqrt(GetVector3Dot(vector, vector));
}

std::optional<double> GetVector3Angle(const Vector3& a, const Vector3& b) {
    const double lengths = GetVector3Module(a) * GetVector3Module(b);
    if (lengths == 0) return std::nullopt;
    // Rounding can take the cosine of parallel vectors just past 1.
    return std::acos(std::clamp(GetVector3Dot(a, b) / lengths, -1.0, 1.0)) * 180 / std::numbers::pi;
}

} // namespace gamelayer::MathUtil
