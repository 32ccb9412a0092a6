#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <source_location>
#include <string_view>
#include <vector>

#include "engine_base/Ids.h"

namespace gamelayer {

class Guard;
class LogUtil;

using namespace std::chrono_literals;

/// Takes `250ms` and `3s` as they are, and a client's fractional frame times.
using Millis = std::chrono::duration<double, std::milli>;
/// Names a scheduled task. The default key names none, and cancelling it is harmless.
using TimerKey = Id<struct TimerKeyTag>;

/// The millisecond scheduler. It has no clock: it advances by what `onTick` is told, and the first tick after
/// scheduling counts in full, so an action may run up to one tick early. Tasks that fall due in one tick run in the
/// order of their keys. Actions may schedule, cancel and reset tasks, their own included; one that fails is logged
/// and the tick goes on.
class LuaTimer {
public:
    using Action = std::function<void()>;
    using Caller = std::source_location;

    LuaTimer(const LogUtil& logUtil, Guard& failureGuard) : log(logUtil), guard(failureGuard) {}
    LuaTimer(const LuaTimer&) = delete;
    LuaTimer& operator=(const LuaTimer&) = delete;
    /// What an action holds may cancel timers as it dies, so the tasks go while the scheduler is still whole.
    ~LuaTimer() { cancelAll(); }

    // A period of 0 or less is refused: nothing is scheduled, and the key names no task.

    /// Runs once after `delay`, or every `period`, or once after `delay` and then every `period`.
    TimerKey schedule(Action action, std::optional<Millis> delay, std::optional<Millis> period = {},
                      Caller caller = Caller::current());
    /// `endAction` runs when the task is cancelled, or right after the run of a task without a period.
    TimerKey scheduleWithEnd(Action action, Action endAction, std::optional<Millis> delay,
                             std::optional<Millis> period = {}, Caller caller = Caller::current());
    /// Runs every `period`, `times` times in all; without end if that is negative.
    TimerKey scheduleTimer(Action action, Millis period, int times = -1, Caller caller = Caller::current());
    /// `endAction` runs when the task is cancelled, or in the tick after its last run.
    TimerKey scheduleTimerWithEnd(Action action, Action endAction, std::optional<Millis> period, int times = -1,
                                  Caller caller = Caller::current());

    /// The task never runs again. If a tick has taken it in, its end action runs before this returns.
    void cancel(TimerKey key);
    /// Replaces the given values of a task that a tick has taken in. A period of 0 or less is ignored.
    void resetTimer(TimerKey key, std::optional<Millis> delay, std::optional<Millis> period = {},
                    std::optional<int> times = {});
    /// Forgets every task without running an end action. Keys are not handed out again.
    void cancelAll();
    /// The tasks that a tick has taken in and that have not ended.
    std::vector<TimerKey> getTaskList() const;

    void onTick(Millis elapsed);

private:
    enum class Type { Delay = 1, Period = 2, DelayAndPeriod = 3, PeriodTimer = 4 };

    struct Task {
        Type type;
        Action action;
        Action endAction;
        /// None once it is over.
        std::optional<Millis> delay;
        Millis period{};
        int times = -1;
        /// The scheduler's time up to which the task's runs have used up the elapsed time.
        Millis usedUpTo{};
        bool hasEnded = false;

        Millis dueAt() const { return times == 0 ? Millis::min() : usedUpTo + delay.value_or(period); }
    };

    TimerKey add(Task task, const Caller& caller);
    void advance(TimerKey key, Task& task);
    void runProtected(const Action& action);

    const LogUtil& log;
    Guard& guard;
    std::int64_t lastKey = 0;
    Millis now{};
    /// No active task is due before this, so most ticks look at none.
    Millis nextDue = Millis::max();
    bool isTicking = false;
    /// An ended task stays until the next tick, since its action may be the one that is running.
    std::map<TimerKey, Task> active;
    std::map<TimerKey, Task> added;
    std::vector<TimerKey> ended;
};

} // namespace gamelayer
