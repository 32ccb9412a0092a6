#pragma once

#include <functional>
#include <ranges>

namespace gamelayer::common {

/// The rule of the tables that change with the running time: the last row in list order whose time has been reached,
/// or the first row while none has. Null for an empty list. Rows need not be sorted by time.
template <std::ranges::forward_range Rows, class Time>
auto lastReached(Rows& rows, double second, Time timeOf) -> decltype(&*std::ranges::begin(rows)) {
    decltype(&*std::ranges::begin(rows)) chosen = nullptr;
    for (auto& row : rows) {
        if (!chosen || std::invoke(timeOf, row) <= second) chosen = &row;
    }
    return chosen;
}

} // namespace gamelayer::common
