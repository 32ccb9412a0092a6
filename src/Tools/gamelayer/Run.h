#pragma once

#include <cstdint>
#include <iosfwd>
#include <optional>
#include <string>

#include "engine_base/Errors.h"
#include "playtest/Scenario.h"

namespace gamelayer::tools {

struct RunOptions {
    std::string map;
    std::optional<int> players;
    std::uint64_t seed = 1;
    std::string traceFile;
};

/// Plays one room and tells it on `out`. The result is the exit status: 0 only if the run reached its end without a
/// fault.
int run(const playtest::Scenario& scenario, const RunOptions& options, std::ostream& out, std::ostream& errors);

} // namespace gamelayer::tools
