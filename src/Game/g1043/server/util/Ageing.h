#pragma once

#include <cmath>
#include <optional>

namespace gamelayer::g1043 {

/// Skills and de-buffs age by the wall clock in whole seconds from their creation. They act at every positive age
/// that is a whole multiple of their period, which may be fractional; without a period, or with 0, they act no more.
/// Ticks are not counted: two ticks within one second see one age, and a late tick skips one.
inline bool isActionAge(double age, std::optional<double> period) {
    if (age <= 0 || !period || *period <= 0) return false;
    const double times = age / *period;
    return std::abs(times - std::round(times)) < 1e-9;
}

} // namespace gamelayer::g1043
