#pragma once

#include <chrono>
#include <string_view>

#include "Tools/gamelayer/Run.h"

namespace gamelayer::tools {

/// Plays hostile runs from the options' seed on, and stops at the first breach to name the rule and the command line,
/// beginning with `program`, that replays it. A single run is told as well. A run that takes longer than `patience`
/// counts as hung. The result is the exit status: 0 only without a breach.
int runChaos(const playtest::Scenario& scenario, const RunOptions& options, int runs, std::string_view program,
             std::chrono::seconds patience = std::chrono::seconds{60});

} // namespace gamelayer::tools
