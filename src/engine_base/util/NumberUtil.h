#pragma once

#include <cmath>
#include <concepts>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

namespace gamelayer {

/// The one text form of a number: 14 significant digits, a whole number without a point, never "-0".
std::string toText(double number);
/// A whole number keeps every digit.
template <std::integral T>
std::string toText(T number) requires(!std::same_as<T, bool>) {
    return std::to_string(number);
}

/// The one way to read a number. The whole text must be a finite decimal number; blanks around it are allowed.
std::optional<double> toNumber(std::string_view text);

/// The number truncated toward zero; none if that does not fit `T`.
template <std::signed_integral T = int>
std::optional<T> truncateTo(double number) {
    constexpr double limit = -static_cast<double>(std::numeric_limits<T>::min());
    const double whole = std::trunc(number);
    if (!(whole >= -limit && whole < limit)) return std::nullopt;
    return static_cast<T>(whole);
}

/// The number as a `T`; none if it has a fraction or does not fit.
template <std::signed_integral T = int>
std::optional<T> toInteger(double number) {
    return std::trunc(number) == number ? truncateTo<T>(number) : std::nullopt;
}

/// Reads a whole number without losing a digit of a 64-bit value.
std::optional<std::int64_t> toInt64(std::string_view text);

/// The remainder with the sign of the divisor: -90 modulo 360 is 270.
double floorMod(double number, double divisor);
template <std::signed_integral T>
constexpr T floorMod(T number, T divisor) {
    const T rest = number % divisor;
    return rest != 0 && (rest < 0) != (divisor < 0) ? rest + divisor : rest;
}

namespace NumberUtil {

inline double getIntPart(double number) {
    return std::trunc(number);
}

inline double int64ToNumber(std::int64_t number) {
    return static_cast<double>(number);
}

} // namespace NumberUtil
} // namespace gamelayer
