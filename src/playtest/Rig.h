#pragma once

#include <array>
#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine_server/Room.h"
#include "playtest/Actor.h"
#include "playtest/Scenario.h"
#include "standin/server/ServerHost.h"

namespace gamelayer::playtest {

using namespace std::chrono_literals;

/// What outlives a room: the clock, the trace and the platform.
struct Stage {
    standin::Scheduler scheduler;
    standin::Trace trace{scheduler};
    standin::WebPlatform platform{scheduler, trace};
};

struct RigOptions {
    /// The map's folder; the mode's own if empty.
    std::string map;
    std::uint64_t seed = 1;
    /// In place of the scenario's.
    std::optional<int> maxPlayers;
    server::RoomSettings settings;
    /// To run rooms in turn over one platform. Without it the rig has a stage of its own.
    std::shared_ptr<Stage> stage;
    /// Runs before the room is made: the place to set up `host`, `config`, `platform` and the clock.
    std::function<void(Rig&)> prepare;
};

/// A room on a stand-in host, played through the front door. Game init has been raised when it is made.
class Rig {
public:
    using Duration = standin::Scheduler::Duration;

    explicit Rig(const Scenario& scenario, RigOptions options = {});
    Rig(const Rig&) = delete;
    Rig& operator=(const Rig&) = delete;
    virtual ~Rig();

    const std::shared_ptr<Stage> stage;
    standin::Scheduler& scheduler;
    standin::Trace& trace;
    standin::WebPlatform& platform;
    standin::ServerHost host;
    host::ServerConfig config;
    const std::string mapFolder;
    /// For scripts. The room has generators of its own.
    Random random;

    /// The back door, for what no mode calls.
    server::Room& room() { return *ownRoom; }
    /// Whether game init succeeded.
    bool hasStarted() const { return isStarted; }
    /// Whether the process has ended.
    bool hasStopped() const { return !host.link->isRunning(); }
    std::string_view phase() const { return ownRoom->phase(); }

    // People.

    /// A user whom this rig has not seen: ann (user 1001), bob (1002), cat, dan, eve and so on.
    standin::User newUser();
    /// Opens a connection without logging in; `connection().login()` does that.
    Actor connect(const standin::User& user);
    /// Logs in and goes as far as the layer lets him at this instant: usually all the way to ready.
    Actor join(const standin::User& user);
    Actor join() { return join(newUser()); }
    template <std::size_t count>
    std::array<Actor, count> join() {
        return [this]<std::size_t... index>(std::index_sequence<index...>) {
            return std::array<Actor, count>{(void(index), join())...};
        }
        (std::make_index_sequence<count>{});
    }
    Actor joinTeam(int team);
    /// A new user comes to watch the friend, or to play with him.
    Actor follow(const Actor& followed, host::FollowEnterType how = host::FollowEnterType::Watch);
    /// Everybody who ever connected, in that order.
    const std::vector<Actor>& actors() const { return everybody; }
    /// The players who are in the world and alive.
    std::vector<Actor> standing() const;

    // Time.

    void run(Duration duration) { scheduler.run(duration); }
    /// Runs what is queued for this instant.
    void settle() { scheduler.settle(); }
    /// Runs in steps of 100 ms until the condition holds. Throws, naming `what`, if it does not within the limit.
    void runUntil(const std::function<bool()>& condition, std::string_view what, Duration limit = 1h);
    /// Runs until the message is sent once more.
    void runUntilMessage(host::MessageId message);
    void runUntilPhase(std::string_view name);
    void runUntilStopped();

    /// Raises a host event, and then runs what it has queued.
    template <class Event, class... Args>
    typename Event::Result raise(Args&&... args) {
        if constexpr (std::is_void_v<typename Event::Result>) {
            host.link->raise<Event>(args...);
            settle();
        } else {
            const auto answer = host.link->raise<Event>(args...);
            settle();
            return answer;
        }
    }

    // What came out.

    /// The server's host calls and events of that name.
    std::vector<standin::TraceEntry> calls(std::string_view name) const { return trace.find("server", name); }
    /// The server's host calls with any of these names, in their order, as texts.
    std::vector<std::string> callTexts(std::initializer_list<std::string_view> names) const;
    /// The sendings of that message: (target, kind, seconds, id, arguments).
    std::vector<standin::TraceEntry> messages(host::MessageId message) const;
    int timesSent(host::MessageId message) const;
    /// The payloads that went to the actor, alone or with everybody, under that key.
    std::vector<std::string> commonData(const Actor& receiver, std::string_view key) const;
    /// The server's lines in the host log and on the standard output that hold the text.
    std::vector<std::string> logLines(std::string_view text = {}) const;
    /// What the room's guard has caught and nobody has taken yet.
    const std::vector<Guard::Failure>& failures() const { return caught; }
    /// The texts of those failures, which thereby count as expected.
    std::vector<std::string> takeFailures();
    /// Whatever should fail a run: those failures, and requests that the platform could not serve.
    std::vector<std::string> faults() const;

    /// Adds a line to the story of the run.
    void narrate(std::string_view line);

private:
    std::unique_ptr<server::Room> ownRoom;
    std::vector<Actor> everybody;
    std::vector<Guard::Failure> caught;
    int usersMade = 0;
    bool isStarted = false;
};

} // namespace gamelayer::playtest
