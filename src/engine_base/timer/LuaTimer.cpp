/*
 * Runs tasks against a time that grows by what `onTick` is given. A new task waits in `added`
 * until the next tick moves it to `active`; once it ends, its key goes to `ended` and the next
 * tick destroys it, so nothing vanishes from `active` while a tick walks through it. `nextDue`
 * lets a tick return without visiting tasks, so whatever may make one due earlier must lower it.
 * Actions can call back into the scheduler in the middle of `advance`.
 */
#include "engine_base/timer/LuaTimer.h"

#include <algorithm>
#include <cmath>

#include "engine_base/Errors.h"
#include "engine_base/Guard.h"
#include "engine_base/LogUtil.h"

namespace gamelayer {

TimerKey LuaTimer::schedule(Action action, std::optional<Millis> delay, std::optional<Millis> period, Caller caller) {
    return scheduleWithEnd(std::move(action), {}, delay, period, caller);
}

TimerKey LuaTimer::scheduleWithEnd(Action action, Action endAction, std::optional<Millis> delay,
                                   std::optional<Millis> period, Caller caller) {
    // Without an action the check is left to `add`, which then names the missing action and not
    // the missing times.
    if (action && !delay && !period) throw UsageError("[LuaTimer] delay and period is nil.");
    const Type type = !period ? Type::Delay : !delay ? Type::Period : Type::DelayAndPeriod;
    return add({type, std::move(action), std::move(endAction), delay, period.value_or(0ms)}, caller);
}

TimerKey LuaTimer::scheduleTimer(Action action, Millis period, int times, Caller caller) {
    return scheduleTimerWithEnd(std::move(action), {}, period, times, caller);
}

TimerKey LuaTimer::scheduleTimerWithEnd(Action action, Action endAction, std::optional<Millis> period, int times,
                                        Caller caller) {
    if (action && !period) throw UsageError("[LuaTimer] period is nil.");
    return add({Type::PeriodTimer, std::move(action), std::move(endAction), {}, period.value_or(0ms), times}, caller);
}

TimerKey LuaTimer::add(Task task, const Caller& caller) {
    if (!task.action) throw UsageError("[LuaTimer] action is nil.");
    if (std::isnan(task.dueAt().count())) throw UsageError("[LuaTimer] delay or period is not a number.");
    // A period of 0 would keep the loop in `advance` from ever moving on. The negated comparison
    // also catches a NaN period, which `dueAt` does not show while a delay is set.
    if (task.type != Type::Delay && !(task.period > 0ms)) {
        log.print("[SCRIPT_EXCEPTION] LuaTimer:scheduleTimer error:  period == 0");
        log.print(describeCaller(caller));
        return {};
    }
    const TimerKey key{++lastKey};
    added.emplace(key, std::move(task));
    return key;
}

void LuaTimer::cancel(TimerKey key) {
    // Extracted first: what the action holds may cancel timers as it dies.
    if (added.extract(key)) return;
    const auto found = active.find(key);
    // Marked as ended before the end action runs, so a cancel from within that action returns here
    // and it runs at most once.
    if (found == active.end() || std::exchange(found->second.hasEnded, true)) return;
    ended.push_back(key);
    // Moved out of the task first, because the end action may call `cancelAll`, which can destroy
    // the task while its function is still running.
    if (const Action endAction = std::exchange(found->second.endAction, {})) endAction();
}

void LuaTimer::resetTimer(TimerKey key, std::optional<Millis> delay, std::optional<Millis> period,
                          std::optional<int> times) {
    const auto found = active.find(key);
    if (found == active.end()) return;
    Task& task = found->second;
    // For a task whose first delay is over, a new delay holds back its periodic runs again,
    // counted from `usedUpTo`.
    if (delay && (task.type == Type::Delay || task.type == Type::DelayAndPeriod)) task.delay = delay;
    if (period && *period > 0ms) task.period = *period;
    if (times && task.type == Type::PeriodTimer) task.times = *times;
    // Makes the next tick visit the tasks and work out `nextDue` afresh. It also holds when set
    // during a tick, since that tick goes on taking the minimum.
    nextDue = Millis::min();
}

void LuaTimer::cancelAll() {
    const auto neverStarted = std::exchange(added, {});
    if (isTicking) {
        // `onTick` is walking through `active`, so the tasks are only marked here and destroyed by
        // the next tick.
        for (auto& [key, task] : active) {
            if (!std::exchange(task.hasEnded, true)) ended.push_back(key);
        }
    } else {
        const auto dropped = std::exchange(active, {});
        ended.clear();
    }
}

std::vector<TimerKey> LuaTimer::getTaskList() const {
    std::vector<TimerKey> keys;
    for (const auto& [key, task] : active) {
        if (!task.hasEnded) keys.push_back(key);
    }
    return keys;
}

void LuaTimer::onTick(Millis elapsed) {
    if (isTicking) throw UsageError("[LuaTimer] onTick called from a timer action.");
    // An infinite time would leave an endless periodic task catching up forever.
    if (!std::isfinite(elapsed.count())) throw UsageError("[LuaTimer] elapsed time is not a number.");
    for (auto& [key, task] : added) {
        // Set before `now` grows, so this tick counts in full: at 1000, a delay of 20 is due at
        // 1020, and ticks of 16 run it at 1032.
        task.usedUpTo = now;
        nextDue = std::min(nextDue, task.dueAt());
    }
    active.merge(added);
    // Each task is taken out of the map before it dies, and `ended` is emptied beforehand, because
    // what an action holds may cancel timers as it is destroyed.
    for (const TimerKey key : std::exchange(ended, {})) active.extract(key);

    now += elapsed;
    if (now < nextDue) return;
    isTicking = true;
    nextDue = Millis::max();
    for (auto& [key, task] : active) {
        if (!task.hasEnded) advance(key, task);
        // Tested again because `advance` may have ended the task.
        if (!task.hasEnded) nextDue = std::min(nextDue, task.dueAt());
    }
    isTicking = false;
}

void LuaTimer::advance(TimerKey key, Task& task) {
    const auto end = [this, key] { runProtected([this, key] { cancel(key); }); };
    // With no runs left `dueAt` gives the minimum, so the tick after the last run comes here. A
    // task scheduled with 0 times ends without running.
    if (task.times == 0) return end();
    if (task.delay) {
        if (now < task.dueAt()) return;
        // Periodic runs begin with the next tick, even if the time left over covers a period.
        task.usedUpTo += *std::exchange(task.delay, std::nullopt);
        runProtected(task.action);
        if (task.type == Type::Delay) end();
        return;
    }
    // Catches up on missed periods: with a period of 100 and a tick of 250 the action runs twice,
    // and the 50 left over counts toward the next run. Each condition is tested again because the
    // action may cancel or reset its own task.
    while (!task.hasEnded && !task.delay && task.times != 0 && now >= task.dueAt()) {
        // The period that fell due is used up, not one that the action may set.
        task.usedUpTo += task.period;
        runProtected(task.action);
        // Negative counts stay as they are and mean no end. If the action has just reset the count
        // to 3, the present run is taken from it and 2 remain.
        if (task.times > 0) --task.times;
    }
}

void LuaTimer::runProtected(const Action& action) {
    if (const auto error = guard.attempt("LuaTimer", action)) log.hostLog("[LuaTimer]" + *error, LogSink::failureLevel);
}

} // namespace gamelayer
