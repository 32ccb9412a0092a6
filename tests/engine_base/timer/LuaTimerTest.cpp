/*
 * Drives a timer scheduler by hand with simulated ticks and compares the text of what ran and
 * when. Actions made by note append a name and the current time to a shared string, which tick
 * empties as it returns it. Keys count up from 1 in order of scheduling and also set the order
 * within a tick. The cases go from plain schedules through long ticks, resets and misuse to
 * cancelling from inside actions, and end with the manager that groups keys by window.
 */
#include "engine_base/Errors.h"
#include "engine_base/Guard.h"
#include "engine_base/timer/LuaTimer.h"
#include "engine_base/timer/UITimerMgr.h"
#include "support/LogLines.h"
#include "support/Matchers.h"

namespace gamelayer {
namespace {

using namespace test;
using namespace testing;

struct LuaTimerTest : Test {
    /// An action that notes its name and the time.
    LuaTimer::Action note(const std::string& name) {
        return [this, name] { runs += name + '@' + std::to_string(now) + ' '; };
    }

    /// Ticks, and returns what has run since the last call.
    std::string tick(int count, int milliseconds = 100) {
        for (; count > 0; --count) {
            // The clock moves before the tick, so actions note the time at the end of the step: a
            // delay of 250 ms shows as 300.
            now += milliseconds;
            timer.onTick(Millis{milliseconds});
        }
        return std::exchange(runs, {});
    }

    LogLines sink;
    LogUtil log{sink};
    Guard guard{log};
    LuaTimer timer{log, guard};
    int now = 0;
    std::string runs;
};

TEST_F(LuaTimerTest, RunsEachKindOfTaskInKeyOrderAndOutlivesFailures) {
    TimerKey neighbour;
    timer.scheduleWithEnd(note("once"), note("onceEnd"), 250ms);
    timer.schedule([] { throw std::runtime_error("boom"); }, {}, 1500ms);
    timer.schedule(note("period"), {}, 1s);
    timer.schedule(note("both"), 1s, 500ms);
    timer.scheduleTimerWithEnd(note("count"), note("countEnd"), 400ms, 2);
    // This task has a lower key than other, so at 600 it cancels that one before its second run.
    // The second cancel finds nothing, and otherEnd runs once.
    timer.schedule([&] { timer.cancel(neighbour), timer.cancel(neighbour); }, 600ms);
    neighbour = timer.scheduleTimerWithEnd(note("other"), note("otherEnd"), 300ms);

    // A counted timer runs its end action one tick after its last run, hence countEnd at 900 and
    // not at 800.
    EXPECT_EQ(tick(15),
              "once@300 onceEnd@300 other@300 count@400 otherEnd@600 count@800 countEnd@900 period@1000 both@1000 "
              "both@1500 ");
    // The long tick goes from 1500 to 4000, so period makes up for 2000, 3000 and 4000, and both
    // for the five half seconds from 2000 on.
    EXPECT_EQ(tick(1, 2500), "period@4000 period@4000 period@4000 both@4000 both@4000 both@4000 both@4000 both@4000 ");
    EXPECT_THAT(sink.lines, ElementsAre("[LuaTimer]boom", "[LuaTimer]boom"));
    EXPECT_EQ(sink.lastLevel, 2);
    EXPECT_THAT(timer.getTaskList(), ElementsAre(TimerKey{2}, TimerKey{3}, TimerKey{4}));
}

TEST_F(LuaTimerTest, ALongTickMakesUpForPeriodsButNotInTheTickOfTheDelay) {
    timer.schedule(note("both"), 100ms, 1s);
    timer.scheduleTimerWithEnd(note("count"), note("end"), 500ms, 2);
    EXPECT_EQ(tick(1, 2500), "both@2500 count@2500 count@2500 ");
    // The delay ended at 100, so the runs due at 1100 and 2100 are made up at 2600 and the next
    // falls on 3100. The count stopped at its limit of 2 despite five elapsed periods.
    EXPECT_EQ(tick(6), "both@2600 both@2600 end@2600 both@3100 ");
}

TEST_F(LuaTimerTest, ANewTaskWaitsForTheNextTick) {
    timer.schedule([&] { timer.schedule(note("inner"), 0ms); }, 0ms);
    // Cancelled before its first tick, a task does not run its end action either.
    timer.cancel(timer.scheduleWithEnd(note("never"), note("neverEnd"), 0ms));
    // A reset has no effect on a task that has not seen a tick yet.
    timer.resetTimer(timer.schedule(note("unchanged"), 300ms), 0ms);
    timer.scheduleTimerWithEnd(note("never"), note("zeroEnd"), 1s, 0);
    // The key of nothing, as a mode holds it before its first schedule.
    timer.cancel(TimerKey{});
    EXPECT_EQ(tick(5), "zeroEnd@100 inner@200 unchanged@300 ");
}

TEST_F(LuaTimerTest, AnActionThatSetsItsPeriodRunsNextOneNewPeriodLater) {
    TimerKey key;
    // The lambda reads key by reference, which works because no action runs inside the scheduling
    // call itself. The period doubles to 200 and then 400, giving 100, 300 and 700.
    key = timer.scheduleTimer([&, period = 100ms]() mutable { note("step")(), timer.resetTimer(key, {}, period *= 2); },
                              100ms);
    EXPECT_EQ(tick(7), "step@100 step@300 step@700 ");
}

TEST_F(LuaTimerTest, APeriodOfZeroOrLessIsRefusedOrIgnored) {
    EXPECT_EQ(timer.scheduleTimer(note("never"), 0ms), TimerKey{});
    EXPECT_THAT(sink.printed, ElementsAre("[SCRIPT_EXCEPTION] LuaTimer:scheduleTimer error:  period == 0",
                                          HasSubstr("LuaTimerTest.cpp")));
    timer.cancel(timer.schedule(note("never"), 0ms, -1ms));

    const TimerKey key = timer.scheduleTimer(note("run"), 200ms);
    tick(1);
    // The zero period is ignored and the old 200 ms stays, but the count of 2 is taken over.
    timer.resetTimer(key, {}, 0ms, 2);
    EXPECT_EQ(tick(9), "run@200 run@400 ");
}

TEST_F(LuaTimerTest, MisuseStopsTheCaller) {
    EXPECT_EQ(errorOf([&] { timer.schedule({}, 1s); }), "[LuaTimer] action is nil.");
    EXPECT_EQ(errorOf([&] { timer.schedule(note("a"), {}); }), "[LuaTimer] delay and period is nil.");
    EXPECT_EQ(errorOf([&] { timer.scheduleTimerWithEnd(note("a"), {}, {}); }), "[LuaTimer] period is nil.");
    EXPECT_THROW(timer.schedule(note("a"), Millis{std::nan("")}), UsageError);
}

TEST_F(LuaTimerTest, AFailingEndActionReachesTheCancellerButDoesNotEndATick) {
    const auto fail = [] { throw std::runtime_error("end"); };
    timer.scheduleWithEnd(note("first"), fail, 0ms);
    const TimerKey key = timer.scheduleTimerWithEnd(note("second"), fail, 100ms);
    EXPECT_EQ(tick(1), "first@100 second@100 ");
    // Cancelling runs the end action in the caller, so its exception arrives here, and the task is
    // gone all the same.
    EXPECT_EQ(errorOf([&] { timer.cancel(key); }), "end");
    EXPECT_EQ(tick(1), "");
}

TEST_F(LuaTimerTest, CancelAllFromAnActionEndsEverythingWithoutEndActions) {
    // At 50 ms two runs fit into one tick, but cancelAll stops the second. The closure has to
    // outlive the call, since last is used after it.
    timer.scheduleTimer([&, last = note("last")] { timer.cancelAll(), last(); }, 50ms);
    timer.scheduleWithEnd(note("never"), note("neverEnd"), 0ms);
    EXPECT_EQ(tick(3), "last@100 ");
    // cancelAll does not start the numbering again.
    EXPECT_EQ(timer.schedule(note("later"), 0ms), TimerKey{3});
}

TEST_F(LuaTimerTest, WhatAnActionHoldsMayCancelTimersWhenTheSchedulerDies) {
    auto doomed = std::make_unique<LuaTimer>(log, guard);
    const TimerKey first = doomed->scheduleWithEnd(note("never"), note("neverEnd"), 1s);
    int cancels = 0;
    const auto cancelFirst = [&, scheduler = doomed.get()](void*) { scheduler->cancel(first), ++cancels; };
    // A shared_ptr made with a deleter calls it even for a null pointer, so destroying the action
    // calls cancel on a scheduler that is itself being destroyed.
    doomed->schedule([held = std::shared_ptr<void>{nullptr, cancelFirst}] {}, 1s);
    // One tick is needed so that a cancel would normally run the end action; the empty runs then
    // shows that destruction suppresses it.
    doomed->onTick(1ms);
    doomed.reset();
    EXPECT_EQ(cancels, 1);
    EXPECT_EQ(runs, "");
}

TEST_F(LuaTimerTest, AWindowCancelsItsGroupAndWhatTheEndActionsAddToIt) {
    UITimerMgr groups{timer};
    // The end action adds a new key to the group while that group is being cancelled, and this one
    // must be cancelled too.
    const auto addAnother = [&] { note("end")(), groups.addUITimerKey(1, timer.schedule(note("never"), 0ms)); };
    groups.addUITimerKey(1, timer.scheduleWithEnd(note("never"), addAnother, 200ms));
    groups.addUITimerKey(2, timer.schedule(note("other"), 200ms));
    tick(1);
    groups.cancelUITimerKey(1);
    groups.cancelUITimerKey(3);
    EXPECT_EQ(tick(3), "end@100 other@200 ");
}

} // namespace
} // namespace gamelayer
