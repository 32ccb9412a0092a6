#pragma once

#include <compare>
#include <optional>
#include <string>
#include <string_view>

namespace gamelayer {

struct Vector2 {
    double x = 0, y = 0;
    friend constexpr bool operator==(const Vector2&, const Vector2&) = default;
};

/// A point or direction of the world.
struct Vector3 {
    double x = 0, y = 0, z = 0;
    friend constexpr bool operator==(const Vector3&, const Vector3&) = default;
};

/// The coordinates of a block. Ordered, so that it can key a map.
struct Vector3i {
    int x = 0, y = 0, z = 0;
    constexpr operator Vector3() const { // NOLINT(google-explicit-constructor): nothing is lost
        return {static_cast<double>(x), static_cast<double>(y), static_cast<double>(z)};
    }
    friend constexpr auto operator<=>(const Vector3i&, const Vector3i&) = default;
};

struct Vector4 {
    double x = 0, y = 0, z = 0, w = 0;
    friend constexpr bool operator==(const Vector4&, const Vector4&) = default;
};

namespace VectorUtil {

inline constexpr Vector3 ZERO{0, 0, 0};
inline constexpr Vector3 ONE{1, 1, 1};
inline constexpr Vector3 UNIT_X{1, 0, 0};
inline constexpr Vector3 UNIT_Y{0, 1, 0};
inline constexpr Vector3 UNIT_Z{0, 0, 1};
inline constexpr Vector3 NEG_UNIT_X{-1, 0, 0};
inline constexpr Vector3 NEG_UNIT_Y{0, -1, 0};
inline constexpr Vector3 NEG_UNIT_Z{0, 0, -1};
/// Handed to the host where a position is optional and none is meant.
inline constexpr Vector3 INVALID{3.402823466e+38, 3.402823466e+38, 3.402823466e+38};

/// None if a component is no number.
std::optional<Vector3> newVector3(std::string_view x, std::string_view y, std::string_view z);
std::optional<Vector4> newVector4(std::string_view x, std::string_view y, std::string_view z, std::string_view w);
/// Truncates toward zero. A component that is no number becomes 0; one beyond the range of `int` stops at its end.
Vector3i newVector3i(std::string_view x, std::string_view y, std::string_view z);
Vector3i newVector3i(double x, double y, double z);

/// From the first pieces of the text; empty pieces are dropped.
std::optional<Vector3> str2Vector3(std::string_view text, std::string_view separator = ",");
Vector3i str2Vector3i(std::string_view text, std::string_view separator = ",");
std::optional<Vector4> str2Vector4(std::string_view text, std::string_view separator = ",");

constexpr Vector3 vector4ToVector3(const Vector4& vector) {
    return {vector.x, vector.y, vector.z};
}

constexpr Vector3 toVector3(const Vector3i& vector) {
    return vector;
}

/// Truncates toward zero.
Vector3i toVector3i(const Vector3& vector);
/// The block that holds a point. Not quite floor: a negative whole value belongs to the next lower block (-2 gives
/// -3), and the positions in existing maps rely on that.
Vector3i toBlockVector3(double x, double y, double z);
/// The position key "x:y:z".
std::string hashVector3(const Vector3& vector);

constexpr Vector3 add3(const Vector3& a, const Vector3& b) {
    return {a.x + b.x, a.y + b.y, a.z + b.z};
}

constexpr Vector3 sub3(const Vector3& a, const Vector3& b) {
    return {a.x - b.x, a.y - b.y, a.z - b.z};
}

Vector3i add3i(const Vector3& a, const Vector3& b);
Vector3i sub3i(const Vector3& a, const Vector3& b);

Vector3i getPosX(const Vector3i& block, int size = 1);
Vector3i getNegX(const Vector3i& block, int size = 1);
Vector3i getPosY(const Vector3i& block, int size = 1);
Vector3i getNegY(const Vector3i& block, int size = 1);
Vector3i getPosZ(const Vector3i& block, int size = 1);
Vector3i getNegZ(const Vector3i& block, int size = 1);

double distance(const Vector3& a, const Vector3& b);

} // namespace VectorUtil
} // namespace gamelayer
