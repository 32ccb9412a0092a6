#pragma once

#include <chrono>
#include <csignal>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include <sys/types.h>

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

/// Pieces of work that run side by side, each as `runWatched` runs it, with what they write kept aside until they end.
/// Each works in a folder of its own, which goes with it, so that the files of one never meet those of another: a
/// relative path names a place in that folder. What still runs when the watchdog dies is killed, and no process is
/// left behind.
class Watchdog {
public:
    /// What a piece of work left.
    struct Result {
        std::uint64_t id = 0;
        Ending ending;
        std::string out;
        std::string errors;
    };

    explicit Watchdog(std::chrono::seconds eachLimit);
    Watchdog(const Watchdog&) = delete;
    Watchdog& operator=(const Watchdog&) = delete;
    ~Watchdog();

    /// Starts the work in a process whose standard output and error go to files of its own.
    void start(std::uint64_t id, const std::function<int()>& work);
    std::size_t running() const { return children.size(); }
    /// Waits until a piece of work ends, of those running, of which there must be one.
    Result next();
    /// Kills the work whose id is above `id`; nothing of it is told.
    void stopAbove(std::uint64_t id);

private:
    struct Child {
        pid_t pid;
        std::uint64_t id;
        int out;
        int errors;
        std::string folder;
    };

    void stop(const Child& child);
    static void release(const Child& child);

    std::chrono::seconds limit;
    std::vector<Child> children;
    sigset_t formerMask{};
};

} // namespace gamelayer::tools
