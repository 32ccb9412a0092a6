#include "engine_base/util/NumberUtil.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>

namespace gamelayer {
namespace {

template <class T>
std::optional<T> parseWhole(std::string_view text) {
    constexpr std::string_view blanks = " \t\r\n\f\v";
    const std::size_t first = text.find_first_not_of(blanks);
    if (first == std::string_view::npos) return std::nullopt;
    text = text.substr(first, text.find_last_not_of(blanks) - first + 1);
    if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);

    T number{};
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, number);
    if (error != std::errc{} || stop != end) return std::nullopt;
    return number;
}

} // namespace

std::string toText(double number) {
    if (number == 0) return "0";
    // Below 10^14 a whole number is written alike either way, and much faster as an integer. Counts and ticks are.
    if (std::abs(number) < 1e14 && std::trunc(number) == number) {
        return std::to_string(static_cast<std::int64_t>(number));
    }
    std::array<char, 32> text{};
    const auto written = std::to_chars(text.data(), text.data() + text.size(), number, std::chars_format::general, 14);
    return {text.data(), written.ptr};
}

std::optional<double> toNumber(std::string_view text) {
    const auto number = parseWhole<double>(text);
    return number && std::isfinite(*number) ? number : std::nullopt;
}

std::optional<std::int64_t> toInt64(std::string_view text) {
    if (const auto exact = parseWhole<std::int64_t>(text)) return exact;
    const auto number = toNumber(text);
    // Beyond 2^53 a double has already lost digits.
    return number && std::abs(*number) < 0x1p53 ? toInteger<std::int64_t>(*number) : std::nullopt;
}

double floorMod(double number, double divisor) {
    const double rest = std::fmod(number, divisor);
    if (rest == 0 || (rest < 0) == (divisor < 0)) return rest;
    // A tiny rest would round up to the divisor itself.
    return rest + divisor == divisor ? 0 : rest + divisor;
}

} // namespace gamelayer
