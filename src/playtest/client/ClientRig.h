#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine_base/Guard.h"
#include "engine_client/ClientGame.h"
#include "standin/client/ClientHost.h"

namespace gamelayer::playtest {

struct ClientOptions {
    /// His name is also the client's side in the trace.
    standin::client::Identity user{UserId{1001}, "client"};
    client::PluginTable plugins{};
    client::ClientSettings settings{};
    /// A test build opens the GM panel to everybody.
    bool isTestBuild = false;
    /// The time between the frames that run by themselves during a game.
    standin::Scheduler::Duration frameTime{20};
};

/// Where a game's files are. Neither path ends in "/".
struct ClientFolders {
    std::string map = "no-map";
    /// The game's setting folder is "game/setting/" below it.
    std::string root = "no-root";
};

/// A `Client` on a stand-in host, driven as an engine would drive it.
class ClientRig {
public:
    ClientRig(standin::Scheduler& queue, standin::Trace& sharedTrace, host::HttpApi& platform,
              ClientOptions options = {});
    ClientRig(const ClientRig&) = delete;
    ClientRig& operator=(const ClientRig&) = delete;
    virtual ~ClientRig() = default;

    /// Does `initGame`, `loadMap` and `ready`.
    void startGame(std::string_view gameType, const ClientFolders& folders = {});
    /// Loads the plug-in and raises `GameInitEvent`. From then on frames run as the scheduler's clock moves.
    void initGame(std::string_view gameType);
    /// Raises `GameLoadMapSuccessEvent` and `LuaLoadWorldEndEvent`.
    void loadMap(const ClientFolders& folders = {});
    void ready() { raise<host::client::GameReadyEvent>(); }
    /// Raises `GameDestroyEvent`, as also happens by itself after the layer has asked to leave the game.
    void destroyGame();
    /// Switches analytics on, as the host does when the collector has answered.
    void enableAnalytics();

    /// Moves the shared clock on.
    void run(standin::Scheduler::Duration duration) { scheduler.run(duration); }
    /// Moves the shared clock on by that many frames.
    void runFrames(int count = 1) { run(frameTime * count); }
    /// Raises one extra frame of any length, without moving the clock.
    void frame(Millis length);
    /// Delivers common data as if the server had sent it.
    void receive(std::string_view key, std::string_view data = {});

    /// Raises a host event now.
    template <class Event, class... Args>
    typename Event::Result raise(const Args&... args) {
        return standIn.link().raise<Event>(args...);
    }

    standin::client::ClientHost& host() { return standIn; }
    /// What its player sees and can tap.
    standin::client::Windows& windows() { return standIn.windows(); }
    client::Client& client() { return layer; }
    bool isInGame() { return layer.game() != nullptr; }
    /// Throws between games.
    client::ClientGame& game();
    UserId userId() { return standIn.game().user.userId; }

    /// This client's entries of the trace: all, or those of one operation or event.
    std::vector<standin::TraceEntry> calls(std::string_view name = {}) const { return trace.find(side, name); }
    /// The lines of its host log.
    std::vector<std::string> logLines() const;
    /// The payloads that it has sent to the server under the key.
    std::vector<std::string> sent(std::string_view key) const;
    /// The failures that its guard has caught since the last call, each as "where: error".
    std::vector<std::string> takeFailures() { return std::exchange(failures, {}); }

private:
    virtual void beforeFrame() {}
    virtual void afterDestroy() {}

    static standin::client::ClientHost& withVersion(standin::client::ClientHost& hostToSet, bool isTestBuild);
    void scheduleFrame();

    standin::Scheduler& scheduler;
    standin::Trace& trace;
    std::string side;
    standin::Scheduler::Duration frameTime;
    std::vector<std::string> failures;
    standin::client::ClientHost standIn;
    client::Client layer;
};

} // namespace gamelayer::playtest
