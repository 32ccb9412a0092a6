#pragma once

#include <chrono>
#include <string_view>

#include "Tools/gamelayer/Run.h"

namespace gamelayer::tools {

struct ChaosRuns {
    /// How many seeds are played, from the options' seed on.
    int runs = 1;
    /// How many runs are played at once. They are told in the order of their seeds all the same.
    int jobs = 1;
    /// A run that takes longer counts as hung.
    std::chrono::seconds patience{60};
};

/// Plays hostile runs and stops at the breach of the lowest seed to name the rule and the command line, beginning with
/// `program`, that replays it: the seeds above it are not told. A single run is told as well. The result is the exit
/// status: 0 only without a breach.
int runChaos(const playtest::Scenario& scenario, const RunOptions& options, const ChaosRuns& runs,
             std::string_view program);

} // namespace gamelayer::tools
