/*
 * Pins down how a bus runs its handlers: in what order, whose answer counts, and what a throw or a
 * change of registrations does. The bus tests share one event with a by-reference number, so a
 * handler's effect can be read from the fixture's damage after the raise. The last two tests cover
 * a guarded callback and the lookup of host subjects.
 */
#include "engine_base/event/EventObservable.h"
#include "engine_base/timer/UITimerMgr.h"
#include "host/EventBus.h"
#include "host/Subjects.h"
#include "standin/Engine.h"
#include "standin/Scheduler.h"
#include "support/Matchers.h"

namespace gamelayer::host {
namespace {

using namespace test;
using testing::ElementsAre;

struct HitEvent : HostEvent<bool(double& damage)> {
    static constexpr std::string_view name = "HitEvent";
    // What raise gives when no handler is registered.
    static constexpr bool unanswered = true;
};

struct SignApi {
    static constexpr std::string_view subjectName = "SignApi";
};

struct EventBusTest : testing::Test {
    // Declaration order is build order: each member below needs one above it.
    standin::Scheduler clock;
    standin::Trace trace{clock};
    standin::Engine engine{{trace, "server"}};
    LogUtil log{engine};
    Guard guard{log};
    EventBus bus{guard};
    double damage = 1;
};

TEST_F(EventBusTest, TheLastHandlerAnswersAndAllMayChangeTheValue) {
    EXPECT_TRUE(bus.raise<HitEvent>(damage));

    bus.registerCallBack<HitEvent>([](double& value) { return (value += 1) > 0; });
    // Runs second, on the 2 left by the first handler: 2 * 10 = 20, and 20 < 0 is the false that
    // raise gives.
    bus.registerCallBack<HitEvent>([](double& value) { return (value *= 10) < 0; });
    EXPECT_FALSE(bus.raise<HitEvent>(damage));
    EXPECT_EQ(damage, 20);
}

TEST_F(EventBusTest, AFailedHandlerIsLoggedCountedAndAnswersFalse) {
    bus.registerCallBack<HitEvent>([](double&) { return true; });
    bus.registerCallBack<HitEvent>([](double&) -> bool { throw UsageError("broken"); });

    EXPECT_FALSE(bus.raise<HitEvent>(damage));
    EXPECT_EQ(guard.failureCount(), 1);
    EXPECT_THAT(trace.entries(), ElementsAre(Call(R"(log("[SCRIPT_EXCEPTION] HitEvent: broken", 2))")));
}

TEST_F(EventBusTest, AHandlerMayDropItselfAndAddOthersWhileItRuns) {
    auto held = std::make_shared<double>(5);
    const std::weak_ptr watch = held;
    bus.registerCallBack<HitEvent>([this, held = std::move(held)](double& value) {
        // Drops the running handler, yet held is still read below, so the bus must keep the
        // callable alive until it returns.
        bus.unregisterAll<HitEvent>();
        bus.registerCallBack<HitEvent>([](double& later) { return (later += 100) > 0; });
        return (value += *held) > 0;
    });
    bus.registerCallBack<HitEvent>([](double& value) { return (value = -1) > 0; });

    bus.raise<HitEvent>(damage);
    // 1 + 5: the handler that writes -1 was dropped before its turn, and the one just added waits
    // for the next raise.
    EXPECT_EQ(damage, 6);
    EXPECT_TRUE(watch.expired());
    bus.raise<HitEvent>(damage);
    EXPECT_EQ(damage, 106);
}

TEST_F(EventBusTest, ASubscriptionEndsWithItsHandle) {
    {
        const Subscription subscription = bus.subscribe<HitEvent>([](double&) { return false; });
        EXPECT_FALSE(bus.raise<HitEvent>(damage));
    }
    EXPECT_TRUE(bus.raise<HitEvent>(damage));
}

TEST_F(EventBusTest, ACallbackHeldByTheHostDoesNothingOnceItsGuardIsGone) {
    std::function<void(double)> reply;
    {
        Guard shortLived{log};
        reply = shortLived.wrap("reply", [this](double value) { damage = value; });
        reply(2);
    }
    // The guard ended with the block above, so the 2 stays.
    reply(3);
    EXPECT_EQ(damage, 2);
}

TEST(Subjects, AMissingSubjectIsNamed) {
    struct Host : Subjects {
    } host;
    EXPECT_EQ(errorOf([&] { host.require<SignApi>(); }), "the host does not offer SignApi");

    SignApi signs;
    host.offer<SignApi>(signs);
    EXPECT_EQ(&host.require<SignApi>(), &signs);
}

} // namespace
} // namespace gamelayer::host
