#include "Tools/gamelayer/Watchdog.h"

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <system_error>

#include <sys/wait.h>
#include <unistd.h>

namespace gamelayer::tools {
namespace {

/// An exception must not unwind into the copy of the caller.
[[noreturn]] void beChild(const std::function<int()>& work, std::chrono::seconds limit) noexcept {
    std::signal(SIGALRM, SIG_DFL);
    alarm(static_cast<unsigned>(limit.count()));
    std::exit(work());
}

} // namespace

Ending runWatched(const std::function<int()>& work, std::chrono::seconds limit) {
    // Or both processes would write what is still buffered.
    std::fflush(nullptr);
    const pid_t child = fork();
    if (child < 0) throw std::system_error(errno, std::generic_category(), "cannot start a process");
    if (child == 0) beChild(work, limit);

    int status = 0;
    while (waitpid(child, &status, 0) < 0) {
        if (errno != EINTR) throw std::system_error(errno, std::generic_category(), "cannot wait for a process");
    }
    if (WIFEXITED(status)) return {Ending::Kind::Exited, WEXITSTATUS(status)};
    // Whoever read the output has had enough; that is no fault of the work.
    if (WTERMSIG(status) == SIGPIPE) std::raise(SIGPIPE);
    return {WTERMSIG(status) == SIGALRM ? Ending::Kind::Hung : Ending::Kind::Killed, WTERMSIG(status)};
}

} // namespace gamelayer::tools
