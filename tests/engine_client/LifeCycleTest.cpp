/*
 * Takes a client through starting, running and ending games and checks what is called, what
 * survives into the next game and how failures are contained. A test usually sets the plugin,
 * which runs while a game is being started and registers callbacks, timers or events on it. The
 * rig then raises host events or moves the clock, and callbacks made by note write their names
 * into steps. The order of host events matters: init, map, ready, and destroy before the next
 * start.
 */
#include "engine_base/LogUtil.h"
#include "engine_base/loader/ConfigLoader.h"
#include "engine_base/util/NumberUtil.h"
#include "engine_client/Game.h"
#include "engine_client/PacketSender.h"
#include "engine_client/config/FunctionSetting.h"
#include "engine_client/event/EventObservable.h"
#include "engine_client/event/GameEvents.h"
#include "engine_client/listener/BaseListener.h"
#include "engine_client/manager/TaskQueueManager.h"
#include "engine_client/ui/layout/CustomDialog.h"
#include "support/ClientTest.h"

namespace gamelayer::client {
namespace {

using namespace host::client;
using namespace test;
using namespace testing;

class ClientLifeCycle : public ClientTest {
protected:
    ClientLifeCycle() : ClientTest({.settings = {.administrators = {"77"}}}) {}

    // Makes a callback that accepts any arguments, so it fits timers and events of every
    // signature. The step is copied into it, but the fixture is captured by pointer and has to
    // outlive every registration.
    auto note(std::string step) {
        return [this, step](auto&&...) { steps.push_back(step); };
    }

    std::vector<std::string> steps;
};

// The plugin runs before the init event and still sees g1001; from init on the game type is g9001.
TEST_F(ClientLifeCycle, ThePluginHasOneCallbackForEachEvent) {
    plugin = [&](ClientGame& game) {
        EXPECT_EQ(game.getGameType(), "g1001");
        BaseListener& callbacks = game.baseListener();
        callbacks.registerCallBack<GameInitEvent>([&] { steps.push_back("init " + game.getGameType()); });
        callbacks.registerCallBack<GameReadyEvent>(note("replaced"));
        // A second registration for the same event takes the place of the first, so "replaced"
        // must not show up in steps.
        callbacks.registerCallBack<GameReadyEvent>([&] {
            steps.push_back("ready " + game.facade().getGameType());
            // Even with no delay the task does not run inside this call; it is noted after "ready"
            // and before the first tick.
            game.timer().schedule(note("timer"), 0ms);
        });
        callbacks.registerCallBack<GameMainTickEvent>([&](Millis time) { steps.push_back(toText(time.count())); });
        callbacks.registerCallBack<GameActionTriggerEvent>(
            [&](int type, std::string_view params) { steps.push_back(toText(type) + std::string{params}); });
    };
    startGame();
    rig.frame(16.5ms);
    rig.raise<GameActionTriggerEvent>(3, "x");

    EXPECT_THAT(steps, ElementsAre("init g9001", "ready g9001", "timer", "16.5", "3x"));
    EXPECT_TRUE(rig.raise<LuaHotUpdateEvent>());
}

// Everything registered before the exception has to go with the failed game. Starting another
// game, running frames and finding steps empty shows that neither the callback nor the timer is
// left.
TEST_F(ClientLifeCycle, APluginThatFailsToLoadStartsNoGameAndIsNeverCalled) {
    plugin = [&](ClientGame& game) {
        game.baseListener().registerCallBack<GameDestroyEvent>(note("destroy"));
        game.timer().schedule(note("timer"), 0ms);
        // This event is local to the plugin and is destroyed as the exception leaves it, while the
        // game still has it registered. Clearing up the game must therefore not touch the event.
        const auto ownEvent = std::make_unique<CommonDataEvents::Event>(game.log());
        game.commonDataEvents().registerEvent("Key", *ownEvent);
        throw DataError("broken");
    };
    EXPECT_THAT(errorOf([&] { startGame(); }), EndsWith("startGame: broken"));
    EXPECT_FALSE(rig.isInGame());

    rig.startGame("g1002");
    rig.runFrames(2);
    EXPECT_THAT(steps, IsEmpty());
}

// An init without a game is reported as a failure, a destroy without one is passed over in
// silence. Starting over a running game returns false and leaves the same game object in place.
TEST_F(ClientLifeCycle, EventsOutOfOrderAreRefusedAndLeaveARunningGameAlone) {
    rig.raise<GameInitEvent>(gameType);
    rig.raise<GameDestroyEvent>();
    const ClientGame& game = startGame();

    EXPECT_FALSE(rig.client().startGame("g1002"));
    EXPECT_EQ(rig.client().game(), &game);
    EXPECT_THAT(rig.takeFailures(), ElementsAre("GameInitEvent: no game has been started",
                                                "startGame: the last game has not been destroyed"));
}

TEST_F(ClientLifeCycle, AFailureAtGameReadySkipsTheDialogsAndOneAtDestroySkipsNothing) {
    plugin = [&](ClientGame& game) {
        game.baseListener().registerCallBack<GameReadyEvent>([] { throw DataError("no tool bar"); });
        game.baseListener().registerCallBack<GameDestroyEvent>([] { throw DataError("no farewell"); });
        game.timer().schedule(note("timer"), 0ms);
    };
    // The game itself has started, but its dialogs were not set up because the ready step broke
    // off, so asking for a builder is a usage error.
    EXPECT_THROW(startGame().customDialog().builder(), UsageError);
    rig.destroyGame();
    rig.startGame("g1002");
    rig.runFrames(2);

    EXPECT_THAT(steps, IsEmpty());
    // The failure at destroy is both logged and reported, and the next game can start regardless.
    EXPECT_THAT(rig.logLines(), Contains("[Error] no farewell"));
    EXPECT_THAT(rig.takeFailures(), ElementsAre("GameReadyEvent: no tool bar", "GameDestroyEvent: no farewell"));
}

// The foreign callback was registered outside the game, yet it hears only the login before the
// game ends, because the listener clears the whole event. The game's own destroy callback is gone
// before that event would reach it, so "too late" is not noted.
TEST_F(ClientLifeCycle, TheListenerDropsForeignSubscribersTooButTheNextGameStillStarts) {
    rig.client().events().registerCallBack<PlayerLoginEvent>(note("foreign"));
    plugin = [&](ClientGame& game) {
        game.listener().registerCallBack<GameInitEvent>(note("init"));
        game.listener().registerCallBack<GameDestroyEvent>(note("too late"));
        // This event dies when the plugin returns, although the listener has subscribed to it.
        // Ending the game must cope with a subscription whose event no longer exists.
        IScriptEvent<> shortLived{game.log()};
        game.listener().registerCallBack(shortLived, note("never"));
    };
    startGame();
    rig.raise<PlayerLoginEvent>(UserId{2}, 0);
    rig.destroyGame();
    rig.startGame("g1002");
    rig.raise<PlayerLoginEvent>(UserId{2}, 0);

    EXPECT_EQ(rig.game().getGameType(), "g1002");
    EXPECT_THAT(steps, ElementsAre("init", "foreign"));
}

TEST_F(ClientLifeCycle, AnObservablesSubscriptionsEndWithIt) {
    ClientGame& game = startGame();
    auto observer = std::make_unique<EventObservable>(game);
    observer->registerEvent<RecoverAllLayoutEvent>(note("host"));
    observer->registerEvent(game.gameEvents().GoRechargeEvent, note("script"));
    observer->registerDataCallBack("Key", note("data"));
    // The first round reaches all three callbacks and then destroys the observer. The second
    // raises the same events and must add nothing.
    for (int round = 0; round < 2; ++round) {
        rig.raise<RecoverAllLayoutEvent>();
        game.gameEvents().GoRechargeEvent.invoke();
        rig.receive("Key");
        observer.reset();
    }

    EXPECT_THAT(steps, ElementsAre("host", "script", "data"));
}

// Data sent between init and ready is dropped, not held back: once the game is ready only the
// second call arrives, with an empty text as its default.
TEST_F(ClientLifeCycle, NothingIsSentUntilTheGameIsReady) {
    rig.initGame(gameType);
    rig.game().packetSender().sendLuaCommonData("Key", "early");
    rig.loadMap();
    rig.ready();
    rig.game().packetSender().sendLuaCommonData("Key");

    EXPECT_THAT(rig.sent("Key"), ElementsAre(""));
}

// The switch is set through the first game but still applies in the second, where the unknown key
// is logged.
TEST_F(ClientLifeCycle, TheCommonDataDebugSwitchOutlivesTheGame) {
    startGame().commonDataEvents().setDebug(true);
    rig.destroyGame();
    startGame();
    rig.receive("Unknown", "a=1");

    EXPECT_THAT(rig.logLines(), Contains("[LuaCommonData] key: Unknown, data: a=1"));
}

TEST_F(ClientLifeCycle, APlayerNameWaitsAMinuteForItsUser) {
    startGame();
    rig.receive("SyncPlayerName", R"({"userId": 2, "name": "red Bob"})");
    rig.run(30s);
    rig.host().game().spawnPlayer({UserId{2}, "Bob"});
    rig.run(1s);
    EXPECT_EQ(rig.host().game().listedUsers.at(UserId{2}).userName, "red Bob");

    // The calls of the first half must not be counted below.
    trace.clear();
    rig.receive("SyncPlayerName", R"({"userId": 3, "name": "never seen"})");
    rig.run(90s);
    // Two handlers take each message.
    EXPECT_THAT(rig.calls("findUser"), SizeIs(2 * 60));
    // Sixty attempts one second apart span 59 seconds from first to last; the remaining half
    // minute of the run brings no further ones.
    EXPECT_EQ(rig.calls("findUser").back().milliseconds - rig.calls("findUser").front().milliseconds, 59'000);
}

// Four bad names and one bad user id make five failures. The server message after them still takes
// effect, so one refusal does not stop those that follow.
TEST_F(ClientLifeCycle, MalformedMessagesAreRefusedOneByOne) {
    startGame();
    for (const char* payload : {"not json", "[]", R"({"userId": "x", "name": "a"})", R"({"userId": 2})"}) {
        rig.receive("SyncPlayerName", payload);
    }
    rig.receive("IntoFollowMode", "nobody");
    rig.receive("ServerInfo", "isChina=true");

    EXPECT_THAT(rig.takeFailures(), SizeIs(5));
    EXPECT_TRUE(rig.game().facade().isChina());
}

// The file exists from the beginning, but the first game does not find it and falls back to
// defaults. Only the second game reads it, from the root the first one left behind, and passes on
// its three entries.
TEST_F(ClientLifeCycle, FunctionSettingsComeFromTheRootThatTheLastGameNamed) {
    files.write("Media/functionSetting.json", R"({"friend": true, "recharge": false, "level": 2})");
    startGame();
    EXPECT_THAT(rig.logLines(), Contains("[Info] FileUtil.getConfigFromJson Media/functionSetting.json not exist"));
    EXPECT_FALSE(rig.client().functionSetting().disableFriend());

    rig.destroyGame();
    startGame();
    EXPECT_THAT(rig.calls("addFunctionConfig"), AllOf(SizeIs(3), Contains(Call(R"(addFunctionConfig("level", 2))"))));
    EXPECT_TRUE(rig.client().functionSetting().disableFriend());
    EXPECT_FALSE(rig.client().functionSetting().disableRecharge());
}

TEST_F(ClientLifeCycle, EachMapHasItsOwnConfigurations) {
    plugin = [](ClientGame& game) {
        game.configLoader().setPreprocessorPath("test");
        // The preprocessor returns the path it was given as the configuration, which makes the map
        // visible in the result. A value kept from the first game would still start with "first"
        // in the second round.
        game.configLoader().registerPreprocessor("test", "Prices",
                                                 [](const std::string& path, const auto&) { return Value(path); });
    };
    for (const std::string map : {"first", "second"}) {
        rig.startGame(gameType, {.map = map});
        EXPECT_EQ(asText(rig.game().configLoader().getConfig("Prices.csv")), map + "/Prices.csv");
        rig.destroyGame();
    }
}

// The queue polls about once a second. The first task starts within 1100 ms and is marked finished
// then; at 1400 ms no poll has come yet, so the second has not run, but by 2400 ms it has. A task
// runs once even while it stays unfinished over time.
TEST_F(ClientLifeCycle, AQueuedTaskStartsAtThePollAfterTheOneBeforeHasFinished) {
    struct Task : QueuedTask {
        void executeTask() override { ++runs; }
        int runs = 0;
    };
    const auto first = std::make_shared<Task>(), second = std::make_shared<Task>();
    // The poll must run in every game, not only the first.
    startGame();
    rig.destroyGame();
    TaskQueueManager& queue = startGame().taskQueueManager();
    // A null task is passed over and does not block those behind it.
    queue.addTask(nullptr);
    queue.addTask(first);
    queue.addTask(second);
    rig.run(1100ms);
    first->taskFinished = true;
    rig.run(300ms);
    EXPECT_EQ(second->runs, 0);

    rig.run(1s);
    EXPECT_EQ(first->runs, 1);
    EXPECT_EQ(second->runs, 1);
}

TEST_F(ClientLifeCycle, OnAReleaseBuildOnlyAdministratorsHaveGm) {
    const Game& facade = startGame().facade();
    EXPECT_FALSE(facade.isOpenGM());
    // The user changes while the game runs and the answer changes with it, so the right is worked
    // out at each call and not stored at the start.
    rig.host().game().user.userId = UserId{77};
    EXPECT_TRUE(facade.isOpenGM());
}

// The request comes from inside the game, which therefore has to exist until the call returns;
// settling the scheduler lets the postponed end happen. A new init before that would be refused.
TEST_F(ClientLifeCycle, LeavingDestroysTheGameOnlyAfterTheCallAndKeepsTheDeviceFlags) {
    rig.host().game().enableIndie = true;
    startGame().facade().resetGame();
    EXPECT_THAT(rig.calls("resetGame"), ElementsAre(Call(R"(resetGame("g1001", 0, ""))")));
    EXPECT_TRUE(rig.isInGame());
    scheduler.settle();

    rig.host().game().enableIndie = false;
    rig.initGame(gameType);
    // The flag still has the value from the last game after init and is read again from the host
    // when the game becomes ready.
    EXPECT_TRUE(rig.game().facade().isEnableIndie());
    rig.ready();
    EXPECT_FALSE(rig.game().facade().isEnableIndie());
}

} // namespace
} // namespace gamelayer::client
