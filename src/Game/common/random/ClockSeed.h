#pragma once

#include <algorithm>
#include <cstdint>
#include <string>

#include "engine_base/Clock.h"

namespace gamelayer::common {

/// The seed that modes which reseed their own generator from the clock take: the decimal digits of the second,
/// backwards, cut to the first seven.
inline std::uint64_t reversedSecondSeed(UnixTime second) {
    std::string digits = std::to_string(second);
    std::ranges::reverse(digits);
    return std::stoull(digits.substr(0, 7));
}

} // namespace gamelayer::common
