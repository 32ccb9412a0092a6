#pragma once

#include <filesystem>

#include <benchmark/benchmark.h>

#include "playtest/Rig.h"

namespace gamelayer::bench {

/// Where the rooms write their files, in place of the folder in which the benchmarks run. `main` makes it.
inline std::string workingFolder() {
    return (std::filesystem::temp_directory_path() / "gamelayer-bench").string() + "/";
}

/// A rig with the trace off.
inline playtest::RigOptions quiet(int maxPlayers) {
    return {.maxPlayers = maxPlayers,
            .settings = {.workingFolder = workingFolder()},
            .prepare = [](playtest::Rig& rig) { rig.trace.setEnabled(false); }};
}

/// A figure from a run that went wrong is worth nothing.
inline void checkRun(benchmark::State& state, const playtest::Rig& rig) {
    if (const auto faults = rig.faults(); !faults.empty()) state.SkipWithError(faults.front().c_str());
}

} // namespace gamelayer::bench
