/*
 * Checks the tick wheel by moving it by hand: the fixture never calls `init`, so no room or beat
 * takes part and `tick()` calls `onTick` directly. Actions append text such as "a@4" to the shared
 * `runs`, and comparing that list shows both the tick in which an action ran and the order within
 * it. `remain`, `totle` and the guard's failure count show the state left behind.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "Game/common/timer/TickWheel.h"
#include "engine_base/Errors.h"
#include "engine_base/Guard.h"
#include "support/LogLines.h"

namespace gamelayer::common {
namespace {

using ::testing::ElementsAre;

struct Wheel : ::testing::Test {
    test::LogLines lines;
    // The log is built from `lines`, the guard from the log and the wheel from the guard, so this
    // order of declaration must stay.
    LogUtil log{lines};
    Guard guard{log};
    TickWheel wheel{guard};
    std::vector<std::string> runs;

    /// An action that notes its name and the tick, and answers `result`.
    TickWheel::Action noting(std::string name, TimerResult result) {
        // Holds the fixture and not a tick, so the number noted is the one at the time of the run.
        return [this, name = std::move(name), result] {
            runs.push_back(name + "@" + std::to_string(wheel.current()));
            return result;
        };
    }
    void tick(int times = 1) {
        for (int i = 0; i < times; ++i) wheel.onTick();
    }
};

TEST_F(Wheel, AnActionIsDueAfterItsTimeRoundedUpAndNeverInTheRunningTick) {
    const auto soon = wheel.registerTimer(1, noting("soon", TimerResult::done()));
    const auto later = wheel.registerTimer(3, noting("later", TimerResult::done()));
    // 2.5 rounds up to 3, the same tick as `later`. There the lower id goes first: `later` has 2,
    // `half` has 3.
    const auto half = wheel.registerTimer(2.5, noting("half", TimerResult::done()));
    EXPECT_EQ(wheel.remain(soon), 1);
    EXPECT_EQ(wheel.remain(later), 3);
    tick();
    EXPECT_EQ(wheel.remain(later), 2);
    EXPECT_EQ(wheel.remain(soon), TickWheel::never);
    tick(2);
    EXPECT_THAT(runs, ElementsAre("soon@1", "later@3", "half@3"));
    EXPECT_EQ(wheel.remain(half), TickWheel::never);
}

TEST_F(Wheel, TheResultDecidesWhatFollows) {
    struct Case {
        TimerResult result;
        std::vector<std::string> runs;
    };
    // 2.2 rounds up to 3, so the runs after tick 1 come at 4 and 7. `done()` itself holds 0, so it
    // ends the timer by the same branch as `after(0)`.
    const std::vector<Case> cases{
        {TimerResult::after(2.2), {"a@1", "a@4", "a@7"}},
        {TimerResult::after(1), {"a@1", "a@2", "a@3", "a@4", "a@5", "a@6", "a@7"}},
        {TimerResult::after(0), {"a@1"}},
        {TimerResult::after(-1), {"a@1"}},
        {TimerResult::done(), {"a@1"}},
    };
    for (const Case& each : cases) {
        // A new wheel starts at tick 0 without the timer of the case before. `noting` would not do
        // here, as it reads the fixture's wheel.
        TickWheel fresh{guard};
        runs.clear();
        const auto action = [&] {
            runs.push_back("a@" + std::to_string(fresh.current()));
            return each.result;
        };
        fresh.registerTimer(1, action);
        for (int i = 0; i < 7; ++i) fresh.onTick();
        EXPECT_EQ(runs, each.runs);
    }
}

TEST_F(Wheel, ARepeatTakesTheIntervalRoundedUp) {
    const auto id = wheel.registerTimer(0.5, noting("a", TimerResult::repeat()));
    EXPECT_EQ(wheel.totle(id), 0.5);
    tick(3);
    EXPECT_THAT(runs, ElementsAre("a@1", "a@2", "a@3"));
    // The first re-arm stored the rounded interval, so 0.5 has become 1.
    EXPECT_EQ(wheel.totle(id), 1);

    // Registered at tick 3, so it is due at 5 and then at 7. In both ticks `a` goes first because
    // its id is lower.
    const auto two = wheel.registerTimer(2, noting("b", TimerResult::repeat()));
    tick(4);
    EXPECT_THAT(runs, ElementsAre("a@1", "a@2", "a@3", "a@4", "a@5", "b@5", "a@6", "a@7", "b@7"));
    EXPECT_EQ(wheel.totle(two), 2);
}

TEST_F(Wheel, ARegistrationDuringATickRunsInALaterOne) {
    wheel.registerTimer(1, [&] {
        runs.push_back("outer@" + std::to_string(wheel.current()));
        // Called in tick 1, this is due at 1 + 1 = 2 and so stays out of the slot that is running.
        wheel.registerTimer(1, noting("inner", TimerResult::done()));
        return TimerResult::done();
    });
    tick(2);
    EXPECT_THAT(runs, ElementsAre("outer@1", "inner@2"));
}

TEST_F(Wheel, ACloseDuringATickWaitsUntilTheTickIsOver) {
    std::optional<TickWheel::TimerId> second;
    std::int64_t remainSeen = 0, ownRemain = -1;
    const auto first = wheel.registerTimer(1, [&] {
        // `first` cannot be named inside its own `auto` initializer, so this uses 1, the first id
        // a wheel gives.
        ownRemain = wheel.remain(1);
        // In tick 1 `second` is already in the copied list, so it runs and even re-arms for tick 2
        // before the held close takes it out. In ticks 2 and 3 the close finds nothing.
        wheel.close(second);
        remainSeen = wheel.remain(*second);
        runs.push_back("first");
        return TimerResult::after(1);
    });
    second = wheel.registerTimer(1, noting("second", TimerResult::after(1)));
    tick(3);
    // The one closed before its turn still ran in that tick, and is gone afterwards.
    EXPECT_THAT(runs, ElementsAre("first", "second@1", "first", "first"));
    EXPECT_EQ(remainSeen, TickWheel::never);
    // Until it re-arms, a running action's due tick is the current one, which leaves 0.
    EXPECT_EQ(ownRemain, 0);
    EXPECT_EQ(wheel.remain(*second), TickWheel::never);
    EXPECT_EQ(wheel.remain(first), 1);
}

TEST_F(Wheel, AnActionThatClosesItselfIsGoneWhateverItAnswers) {
    std::optional<TickWheel::TimerId> self;
    self = wheel.registerTimer(1, [&] {
        runs.push_back("a");
        wheel.close(self);
        // This re-arms the timer for tick 2, but the held close is applied after that and removes
        // the new entry.
        return TimerResult::after(1);
    });
    tick(3);
    EXPECT_THAT(runs, ElementsAre("a"));
}

TEST_F(Wheel, IdsThatAreNotLiveAreNoErrors) {
    const auto id = wheel.registerTimer(1, noting("a", TimerResult::done()));
    wheel.close(std::nullopt);
    // 99 was never given out, and the second `close(id)` below finds the entry already gone.
    wheel.close(99);
    wheel.close(id);
    wheel.close(id);
    tick(2);
    EXPECT_THAT(runs, ::testing::IsEmpty());
    EXPECT_FALSE(wheel.modify(id, 3));
    EXPECT_EQ(wheel.remain(id), TickWheel::never);
    EXPECT_EQ(wheel.totle(id), static_cast<double>(TickWheel::never));
    EXPECT_EQ(wheel.registerTimer(1, noting("b", TimerResult::done())), 2U);
}

TEST_F(Wheel, ModifyMovesTheDueTickAndKeepsTheInterval) {
    const auto id = wheel.registerTimer(2, noting("a", TimerResult::repeat()));
    EXPECT_TRUE(wheel.modify(id, 5));
    EXPECT_EQ(wheel.remain(id), 5);
    EXPECT_EQ(wheel.totle(id), 2);
    // The due tick is already 5, so this takes the early return, which must answer true as well.
    EXPECT_TRUE(wheel.modify(id, 5));
    EXPECT_EQ(wheel.remain(id), 5);
    // After the run at 5, `repeat()` counts the kept interval of 2, which gives 7.
    tick(7);
    EXPECT_THAT(runs, ElementsAre("a@5", "a@7"));
}

TEST_F(Wheel, UsageErrorsStopAtTheCall) {
    EXPECT_THROW(wheel.registerTimer(0, noting("a", TimerResult::done())), UsageError);
    EXPECT_THROW(wheel.registerTimer(-1, noting("a", TimerResult::done())), UsageError);
    const auto id = wheel.registerTimer(1, noting("a", TimerResult::repeat()));
    EXPECT_THROW(wheel.modify(id, 0), UsageError);
    wheel.registerTimer(1, [&] {
        wheel.modify(id, 2);
        return TimerResult::done();
    });
    tick();
    // Only the `modify` inside the action went through the guard; the errors above were thrown
    // straight to the test.
    EXPECT_EQ(guard.failureCount(), 1);
    // The failure left the wheel able to move actions afterwards.
    EXPECT_TRUE(wheel.modify(id, 3));
}

TEST_F(Wheel, AFailingActionDoesNotKeepTheOthersOfItsTickFromRunning) {
    // With no result it is re-armed by its interval of 1 and fails again in tick 2, hence the
    // count of 2.
    wheel.registerTimer(1, []() -> TimerResult { throw DataError("broken"); });
    wheel.registerTimer(1, noting("b", TimerResult::done()));
    tick(2);
    EXPECT_THAT(runs, ElementsAre("b@1"));
    EXPECT_EQ(guard.failureCount(), 2);
}

} // namespace
} // namespace gamelayer::common
