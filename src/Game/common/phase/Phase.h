#pragma once

#include <string_view>

namespace gamelayer::common {

/// One of the statuses of a match.
struct Phase {
    int number = 0;
    std::string_view name;

    friend constexpr bool operator==(const Phase& a, const Phase& b) { return a.number == b.number; }
};

} // namespace gamelayer::common
