#pragma once

#include <cstdint>
#include <functional>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "Game/common/Server.h"
#include "engine_server/task/GameTimeTask.h"

namespace gamelayer {
class Guard;
}

namespace gamelayer::server {
class Room;
}

namespace gamelayer::common {

/// What a wheel's action asks for when it has run.
class TimerResult {
public:
    /// Again after its interval, rounded up.
    static TimerResult repeat() { return TimerResult{std::nullopt}; }
    /// Again after that many ticks, rounded up, which becomes its interval; 0 or less ends it.
    static TimerResult after(double ticks);
    /// Never again.
    static TimerResult done() { return TimerResult{0.0}; }

    const std::optional<double>& ticks() const { return next; }

private:
    explicit TimerResult(std::optional<double> ticks) : next(ticks) {}
    std::optional<double> next;
};

/// Stages, countdowns and delays counted in whole ticks of one second. Ids count from 1 and are never reused.
///
/// Actions may register others and close any during a tick: a registration lands in a later tick, and a close waits
/// until every action of the running tick has run. The actions of one tick run in the order of their ids.
class TickWheel {
public:
    using TimerId = std::uint64_t;
    using Action = std::function<TimerResult()>;
    /// What `remain` and `totle` give for an action that will not run again.
    static constexpr std::int64_t never = std::numeric_limits<std::int64_t>::max();

    /// A failing action is logged by the guard and asks for nothing: it comes again after its interval.
    explicit TickWheel(Guard& failureGuard) : guard(failureGuard) {}
    TickWheel(const TickWheel&) = delete;
    TickWheel& operator=(const TickWheel&) = delete;

    /// Forgets everything and starts the room's beat; the first tick comes one second later.
    void init(Room& room);
    /// Due `time` ticks from now, rounded up, and so never in the running tick. `time` must be above 0.
    TimerId registerTimer(double time, Action action);
    /// Ends a live action; nothing for one that is not live.
    void close(std::optional<TimerId> id);
    /// Makes it due `time` ticks from now, rounded up. False for an action that is not live. Not during a tick.
    bool modify(TimerId id, double time);
    /// Ticks until it runs next.
    std::int64_t remain(TimerId id) const;
    /// Its interval: the time it was registered with until it re-arms, the rounded interval afterwards.
    double totle(TimerId id) const;

    /// One tick; the beat calls it.
    void onTick();
    std::int64_t current() const { return currentTick; }

private:
    struct Entry {
        double interval;
        /// Shared, so that an action that closes itself is still alive while it runs.
        std::shared_ptr<Action> action;
    };

    void rearm(TimerId id, std::int64_t ticks, std::shared_ptr<Action> action);
    void closeNow(TimerId id);

    Guard& guard;
    std::unique_ptr<GameTimeTask> drive;
    TimerId lastId = 0;
    std::int64_t currentTick = 0;
    std::map<TimerId, std::int64_t> dueTicks;
    std::map<std::int64_t, std::map<TimerId, Entry>> schedule;
    bool working = false;
    std::vector<TimerId> closing;
};

} // namespace gamelayer::common
