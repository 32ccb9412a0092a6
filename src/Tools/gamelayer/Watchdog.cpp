/*
 * Runs work in forked processes and reports how each one ended. `runWatched` starts one and blocks
 * until it ends. A `Watchdog` holds several: `start` adds a child with its own output files and
 * folder, `next` collects one that has ended, and `stopAbove` and the destructor kill what is
 * left. The time limit is an alarm inside the child, so a hung child is known by the signal that
 * killed it.
 */
#include "Tools/gamelayer/Watchdog.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <stdexcept>
#include <system_error>

#include <sys/mman.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace gamelayer::tools {
namespace {

[[noreturn]] void fail(const char* what) {
    throw std::system_error(errno, std::generic_category(), what);
}

/// An exception must not unwind into the copy of the caller.
[[noreturn]] void beChild(const std::function<int()>& work, std::chrono::seconds limit) noexcept {
    // A handler or an ignored SIGALRM inherited from the caller would keep the alarm from ending
    // the work.
    std::signal(SIGALRM, SIG_DFL);
    alarm(static_cast<unsigned>(limit.count()));
    // Exit handlers still run and buffers are flushed, which `_Exit` would skip. The parent sees
    // only the low eight bits: a result of 256 reads as 0.
    std::exit(work());
}

pid_t startChild() {
    // Or both processes would write what is still buffered.
    std::fflush(nullptr);
    const pid_t child = fork();
    if (child < 0) fail("cannot start a process");
    return child;
}

Ending endingOf(int status) {
    if (WIFEXITED(status)) return {Ending::Kind::Exited, WEXITSTATUS(status)};
    // With a limit of 60 s, the alarm kills the child after 60 s and the ending is Hung; an abort
    // gives Killed with SIGABRT.
    return {WTERMSIG(status) == SIGALRM ? Ending::Kind::Hung : Ending::Kind::Killed, WTERMSIG(status)};
}

int waitFor(pid_t child) {
    int status = 0;
    while (waitpid(child, &status, 0) < 0) {
        if (errno != EINTR) fail("cannot wait for a process");
    }
    return status;
}

int newFile(const char* name) {
    // Lives in memory without a path and goes when its last descriptor is closed.
    const int file = memfd_create(name, MFD_CLOEXEC);
    if (file < 0) fail("cannot make a file for a process's output");
    return file;
}

/// A new, empty folder among the system's temporary files.
std::string newFolder() {
    std::string folder = (std::filesystem::temp_directory_path() / "gamelayer-run-XXXXXX").string();
    // Replaces the X's in place, so `folder` then holds the real name.
    if (!mkdtemp(folder.data())) fail("cannot make a folder for a process");
    return folder;
}

std::string contentOf(int file) {
    std::string content;
    char buffer[4096];
    for (off_t at = 0;;) {
        // Reads from an offset of its own, since the child's writes have moved the offset that
        // both processes share.
        const ssize_t count = pread(file, buffer, sizeof buffer, at);
        if (count < 0 && errno == EINTR) continue;
        if (count < 0) fail("cannot read a process's output");
        if (count == 0) return content;
        content.append(buffer, static_cast<std::size_t>(count));
        at += count;
    }
}

} // namespace

Ending runWatched(const std::function<int()>& work, std::chrono::seconds limit) {
    const pid_t child = startChild();
    if (child == 0) beChild(work, limit);

    const int status = waitFor(child);
    // Whoever read the output has had enough; that is no fault of the work.
    if (WIFSIGNALED(status) && WTERMSIG(status) == SIGPIPE) std::raise(SIGPIPE);
    return endingOf(status);
}

Watchdog::Watchdog(std::chrono::seconds eachLimit) : limit(eachLimit) {
    // An ending is then kept for `next` until it looks, and none is missed between its look and its wait.
    sigset_t endings;
    sigemptyset(&endings);
    sigaddset(&endings, SIGCHLD);
    // Changes the mask of the calling thread only, so one thread must create, use and destroy the
    // watchdog.
    pthread_sigmask(SIG_BLOCK, &endings, &formerMask);
}

Watchdog::~Watchdog() {
    for (const Child& child : children) stop(child);
    pthread_sigmask(SIG_SETMASK, &formerMask, nullptr);
}

void Watchdog::start(std::uint64_t id, const std::function<int()>& work) {
    // Taken before the fork, for the child to compare with below.
    const pid_t parent = getpid();
    Child child{0, id, newFile("out"), newFile("errors"), newFolder()};
    child.pid = startChild();
    if (child.pid == 0) {
        dup2(child.out, STDOUT_FILENO);
        dup2(child.errors, STDERR_FILENO);
        if (chdir(child.folder.c_str()) != 0) std::_Exit(1);
        // The child inherits the blocked SIGCHLD; the work gets the mask that the caller had.
        pthread_sigmask(SIG_SETMASK, &formerMask, nullptr);
        // Nor does work outlive a watchdog that is killed.
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        // The parent may have died before the `prctl` took effect, and then no signal would come.
        if (getppid() != parent) std::_Exit(1);
        beChild(work, limit);
    }
    children.push_back(child);
}

Watchdog::Result Watchdog::next() {
    // Without a child the loop below would never end.
    if (children.empty()) throw std::logic_error("no work is running");
    sigset_t endings;
    sigemptyset(&endings);
    sigaddset(&endings, SIGCHLD);
    for (;;) {
        // Signals of the same kind merge while pending, so one SIGCHLD can stand for several
        // endings. Each child is therefore asked by its pid, which also leaves other children of
        // the caller alone.
        for (auto child = children.begin(); child != children.end(); ++child) {
            int status = 0;
            const pid_t ended = waitpid(child->pid, &status, WNOHANG);
            if (ended < 0 && errno != EINTR) fail("cannot wait for a process");
            if (ended != child->pid) continue;
            // The output is read first, because `release` closes the files.
            Result result{child->id, endingOf(status), contentOf(child->out), contentOf(child->errors)};
            release(*child);
            children.erase(child);
            return result;
        }
        // The limit of each piece of work ends it; the timeout only guards against a signal that never comes.
        const timespec aWhile{.tv_sec = 1, .tv_nsec = 0};
        if (sigtimedwait(&endings, nullptr, &aWhile) < 0 && errno != EAGAIN && errno != EINTR) {
            fail("cannot wait for a process");
        }
    }
}

void Watchdog::stopAbove(std::uint64_t id) {
    std::vector<Child> kept;
    for (const Child& child : children) {
        // With 2, 3 and 5 running, `stopAbove(3)` kills only 5.
        if (child.id > id) {
            stop(child);
        } else {
            kept.push_back(child);
        }
    }
    children = std::move(kept);
}

void Watchdog::stop(const Child& child) {
    kill(child.pid, SIGKILL);
    int status = 0;
    // Reaps the child, so no zombie stays and nothing writes into the folder while `release`
    // removes it.
    while (waitpid(child.pid, &status, 0) < 0 && errno == EINTR) {
    }
    release(child);
}

void Watchdog::release(const Child& child) {
    close(child.out);
    close(child.errors);
    std::error_code ignored;
    // The error code keeps a folder that cannot be removed from throwing out of the destructor.
    std::filesystem::remove_all(child.folder, ignored);
}

} // namespace gamelayer::tools
