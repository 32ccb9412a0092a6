#pragma once

#include <chrono>
#include <functional>

namespace gamelayer::tools {

/// How watched work came to its end.
struct Ending {
    enum class Kind { Exited, Killed, Hung };

    Kind kind = Kind::Exited;
    /// The exit status, or the signal that killed it.
    int number = 0;
};

/// Runs the work in a process of its own, whose exit status is the work's result. So the caller lives to tell of a
/// crash, of a sanitizer's report, leaks included, and of work that is not done within the limit.
Ending runWatched(const std::function<int()>& work, std::chrono::seconds limit);

} // namespace gamelayer::tools
