/*
 * Runs a private redis-server as a child process and talks to it through hiredis. The constructor
 * finds the program, picks a port, starts the child and polls until a connection succeeds;
 * commands then go over that one connection. The connection and the process id are the shared
 * state, and stop() gives up both, after a failed attempt as well as at the end.
 */
#include "standin/RealSortedSets.h"

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <netinet/in.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine_base/util/StringUtil.h"

namespace gamelayer::test {
namespace {

using namespace std::chrono_literals;

std::string findServer() {
    const char* path = std::getenv("PATH");
    std::vector<std::string> folders = StringUtil::splitKeepBlank(path ? path : "", ":");
    folders.insert(folders.end(), {"/usr/bin", "/usr/sbin", "/usr/local/bin"});
    for (const std::string& folder : folders) {
        const std::filesystem::path candidate = std::filesystem::path{folder} / "redis-server";
        // An empty PATH entry would give a relative path, so it is skipped.
        if (!folder.empty() && access(candidate.c_str(), X_OK) == 0) return candidate.string();
    }
    throw std::runtime_error("redis-server is not installed: run scripts/setup");
}

/// A port that nothing listens on at this moment.
int freePort() {
    const int probe = socket(AF_INET, SOCK_STREAM, 0);
    // Port 0 lets the kernel choose; getsockname then reads the choice back.
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t size = sizeof address;
    const bool isBound = probe >= 0 && bind(probe, reinterpret_cast<sockaddr*>(&address), size) == 0 &&
                         getsockname(probe, reinterpret_cast<sockaddr*>(&address), &size) == 0;
    // Closed before returning, so that the server can bind the port itself.
    if (probe >= 0) close(probe);
    if (!isBound) throw std::runtime_error("no free loopback port");
    return ntohs(address.sin_port);
}

pid_t spawn(const std::vector<std::string>& words) {
    std::vector<char*> argv;
    // The pointers lead into words, which must stay unchanged until execv has run. The null added
    // below ends the list.
    for (const std::string& word : words) argv.push_back(const_cast<char*>(word.c_str()));
    argv.push_back(nullptr);
    const int quiet = open("/dev/null", O_WRONLY);
    const pid_t child = fork();
    if (child == 0) {
        // The server ends with the test, however the test ends.
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        dup2(quiet, STDOUT_FILENO);
        dup2(quiet, STDERR_FILENO);
        execv(argv[0], argv.data());
        // Reached only if execv fails. _exit skips the exit handlers and buffered output copied
        // from the parent, and the constructor notices the ended child while polling.
        _exit(127);
    }
    if (quiet >= 0) close(quiet);
    if (child < 0) throw std::runtime_error("cannot start redis-server");
    return child;
}

} // namespace

RealSortedSets::RealSortedSets() {
    const std::string server = findServer();
    // A port found free can be taken before the server binds it: then the server ends and another port is tried.
    for (int attempt = 0; attempt < 5 && !context; ++attempt) {
        const int port = freePort();
        pid = spawn({server, "--port", std::to_string(port), "--bind", "127.0.0.1", "--save", "", "--appendonly", "no",
                     "--dir", folder.path(), "--logfile", folder.path("server.log")});
        for (auto waited = 0ms; waited < 10s; waited += 20ms) {
            // Reaps a child that has ended without blocking. Clearing pid keeps stop() from
            // signalling a number the system may have given to another process.
            if (waitpid(pid, nullptr, WNOHANG) == pid) {
                pid = -1;
                break;
            }
            if (redisContext* attemptContext = redisConnect("127.0.0.1", port);
                attemptContext && !attemptContext->err) {
                context = attemptContext;
                break;
            } else {
                redisFree(attemptContext);
            }
            std::this_thread::sleep_for(20ms);
        }
        // The child may still run without having answered; it must go before pid is overwritten by
        // the next attempt.
        if (!context) stop();
    }
    if (!context) throw std::runtime_error("redis-server did not come up; its log: " + folder.path("server.log"));
}

RealSortedSets::~RealSortedSets() {
    stop();
}

RealSortedSets::Reply RealSortedSets::command(std::initializer_list<std::string> words) {
    std::vector<const char*> argv;
    std::vector<std::size_t> sizes;
    for (const std::string& word : words) {
        argv.push_back(word.data());
        // Explicit lengths let a word be empty or hold spaces and zero bytes.
        sizes.push_back(word.size());
    }
    auto* reply =
        static_cast<redisReply*>(redisCommandArgv(context, static_cast<int>(argv.size()), argv.data(), sizes.data()));
    if (!reply) throw std::runtime_error(std::string{"redis-server: "} + context->errstr);
    return Reply{reply};
}

// Clears what it releases, so a second call does nothing.
void RealSortedSets::stop() {
    if (context) redisFree(std::exchange(context, nullptr));
    if (pid <= 0) return;
    kill(pid, SIGTERM);
    // Waits for the real end, so the server is gone before the folder member is destroyed.
    waitpid(std::exchange(pid, -1), nullptr, 0);
}

} // namespace gamelayer::test
