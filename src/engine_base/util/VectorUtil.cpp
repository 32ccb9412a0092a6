/*
 * Builds vectors from text or numbers, converts them to block coordinates and does small steps on
 * them. Text is split into components, read as numbers, and then either rejected as a whole for
 * the floating-point types or filled with zeros for `Vector3i`. Every `Vector3i` computed here
 * passes through `truncated`, so the range of `int` is enforced in one place.
 */
#include "engine_base/util/VectorUtil.h"

#include <cmath>
#include <limits>

#include "engine_base/util/NumberUtil.h"
#include "engine_base/util/StringUtil.h"

namespace gamelayer::VectorUtil {
namespace {

int truncated(double number) {
    // Tested first, because `truncateTo` gives none for NaN too and the fallback would turn it
    // into the largest `int`.
    if (std::isnan(number)) return 0;
    return truncateTo(number).value_or(number < 0 ? std::numeric_limits<int>::min() : std::numeric_limits<int>::max());
}

/// The first four pieces; a missing one is empty, which is no number.
std::vector<std::string> componentsOf(std::string_view text, std::string_view separator) {
    auto pieces = StringUtil::split(text, separator);
    // Pads or cuts to four, so callers may index 0 to 3 without looking at the size.
    pieces.resize(4);
    return pieces;
}

} // namespace

std::optional<Vector3> newVector3(std::string_view x, std::string_view y, std::string_view z) {
    const auto a = toNumber(x), b = toNumber(y), c = toNumber(z);
    if (!a || !b || !c) return std::nullopt;
    return Vector3{*a, *b, *c};
}

std::optional<Vector4> newVector4(std::string_view x, std::string_view y, std::string_view z, std::string_view w) {
    const auto first = newVector3(x, y, z);
    const auto last = toNumber(w);
    if (!first || !last) return std::nullopt;
    return Vector4{first->x, first->y, first->z, *last};
}

Vector3i newVector3i(std::string_view x, std::string_view y, std::string_view z) {
    // Each component falls back on its own: "4", "x" and "-2.7" give (4, 0, -2).
    return newVector3i(toNumber(x).value_or(0), toNumber(y).value_or(0), toNumber(z).value_or(0));
}

Vector3i newVector3i(double x, double y, double z) {
    return {truncated(x), truncated(y), truncated(z)};
}

std::optional<Vector3> str2Vector3(std::string_view text, std::string_view separator) {
    const auto pieces = componentsOf(text, separator);
    // A short text fails here, since "1,2" leaves the third piece empty; `str2Vector3i` reads the
    // same text as (1, 2, 0). Pieces beyond the third are ignored.
    return newVector3(pieces[0], pieces[1], pieces[2]);
}

Vector3i str2Vector3i(std::string_view text, std::string_view separator) {
    const auto pieces = componentsOf(text, separator);
    return newVector3i(pieces[0], pieces[1], pieces[2]);
}

std::optional<Vector4> str2Vector4(std::string_view text, std::string_view separator) {
    const auto pieces = componentsOf(text, separator);
    return newVector4(pieces[0], pieces[1], pieces[2], pieces[3]);
}

Vector3i toVector3i(const Vector3& vector) {
    return newVector3i(vector.x, vector.y, vector.z);
}

Vector3i toBlockVector3(double x, double y, double z) {
    // The truncation that follows goes toward zero, so negatives are moved down by one first: -0.5
    // becomes -1.5 and then -1, while 1.5 stays and gives 1.
    const auto lowered = [](double component) { return component < 0 ? component - 1 : component; };
    return newVector3i(lowered(x), lowered(y), lowered(z));
}

std::string hashVector3(const Vector3& vector) {
    // `toText` writes -0 as "0", so points that compare equal share a key. Points that differ only
    // beyond 14 significant digits share one as well.
    return toText(vector.x) + ':' + toText(vector.y) + ':' + toText(vector.z);
}

Vector3i add3i(const Vector3& a, const Vector3& b) {
    // Adds before truncating: 0.6 and 0.6 give 1, where truncating each first would give 0.
    return toVector3i(add3(a, b));
}

Vector3i sub3i(const Vector3& a, const Vector3& b) {
    return toVector3i(sub3(a, b));
}

Vector3i getPosX(const Vector3i& block, int size) {
    // Both blocks convert to `Vector3`, so the sum is made in doubles and a step past the range of
    // `int` stops at its end instead of overflowing. The other five neighbours work alike.
    return add3i(block, Vector3i{size, 0, 0});
}

Vector3i getNegX(const Vector3i& block, int size) {
    return sub3i(block, Vector3i{size, 0, 0});
}

Vector3i getPosY(const Vector3i& block, int size) {
    return add3i(block, Vector3i{0, size, 0});
}

Vector3i getNegY(const Vector3i& block, int size) {
    return sub3i(block, Vector3i{0, size, 0});
}

Vector3i getPosZ(const Vector3i& block, int size) {
    return add3i(block, Vector3i{0, 0, size});
}

Vector3i getNegZ(const Vector3i& block, int size) {
    return sub3i(block, Vector3i{0, 0, size});
}

double distance(const Vector3& a, const Vector3& b) {
    const Vector3 gap = sub3(a, b);
    return std::sqrt(gap.x * gap.x + gap.y * gap.y + gap.z * gap.z);
}

} // namespace gamelayer::VectorUtil
