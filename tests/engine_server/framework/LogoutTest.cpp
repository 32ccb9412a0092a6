/*
 * Plays short matches on a simulated host and platform and checks what a departure sets off. The
 * Logout fixture supplies a mode that writes down its saves and logout callbacks, so a test can
 * compare their order with the document that ends up in the store. Health is the probe: it starts
 * at 20 and the logout callback takes 5, so a stored 15 means the save ran after the callback and
 * a stored 20 means it ran before. The later tests cover departures in the middle of a call or a
 * tick, the typed player registry, the order of extension hooks, and how a server closes or limits
 * its run time.
 */
#include "engine_base/define/ItemID.h"
#include "engine_server/GameServer.h"
#include "engine_server/RoomExtension.h"
#include "engine_server/documents/DBManager.h"
#include "engine_server/framework/Framework.h"
#include "engine_server/player/Players.h"
#include "engine_server/task/GameTimeTask.h"
#include "standin/platform/GameDataService.h"

namespace gamelayer::server::framework {
namespace {

/// Its players' health is their stored document. Leaving costs 5 of it.
class Logout : public Test {
protected:
    // Built so that a test can steer it after the room exists: the callbacks read endsMatch,
    // callbackFails and saveFails through this at the time they run. The test bodies set these
    // flags after ann has joined, and they still take effect.
    void savingMode(Room& room) {
        DBManager& documents = room.dbManager();
        documents.addMustLoadSubKey("1");
        documents.setPlayerDBSaveFunction([this, &documents](BasePlayer& player, bool immediate) {
            // Both records are made before the possible throw, so a save that fails still appears
            // in heard.
            heard.push_back(immediate ? "save now" : "save");
            applesAtSave.push_back(player.getItemNumById(ItemID::APPLE_RED));
            if (saveFails) throw std::runtime_error("no save");
            documents.savePlayerData(player.userId, "1", {{"health", player.getHealth()}}, immediate);
        });
        plainMode(room);
        on<PlayerLogoutEvent>(room, [this, &room](BasePlayer& player) {
            // Looks the player up from inside the callback. A test that expects "logout" here
            // therefore also proves that the registry has already let go of the player.
            heard.push_back(room.playerManager().getPlayerByUserId(player.userId) ? "still registered" : "logout");
            player.subHealth(5);
            // Closing and throwing come after the health loss, so the 5 points are gone whichever
            // flag is set.
            if (endsMatch) room.gameServer().closeServer();
            if (callbackFails) throw std::runtime_error("no logout");
        });
    }

    // Reads straight from the platform's store and not through the room, so it shows what was
    // really written under sub key "1".
    Value stored() { return game.platform.service<standin::GameDataService>().stored({"g1000", annId, "1"}); }

    // Lets 20 seconds pass first, so that work which follows the departure with a delay is done.
    // The body, the ready flag and the loaded documents must then be gone, and the match must have
    // sent one meanTime request, neither none nor two.
    void expectCleanedUp(const BasePlayer& player) {
        game.run(20s);
        EXPECT_FALSE(player.getEntityPlayer());
        EXPECT_FALSE(player.isReady);
        EXPECT_FALSE(game.room().dbManager().isLoadDataFinished(annId, "1"));
        EXPECT_THAT(game.platform.requests("meanTime"), SizeIs(1));
    }

    // The records and flags must stay above game. Its callbacks write to them through this, and
    // members are built in order of declaration and destroyed in reverse, so here they exist
    // before the room starts and outlast it.
    Texts heard;
    std::vector<int> applesAtSave;
    bool endsMatch = false;
    bool callbackFails = false;
    bool saveFails = false;
    Playtest game{[this](Room& room) { savingMode(room); }};
    const Actor ann = game.join();
    // Holds the player object itself, so that a test can still ask it questions after the registry
    // has dropped it.
    const PlayerPtr annsPlayer = playerOf(game, ann);
};

// The callback takes the 5 health and then throws. The save still follows, so the store holds 20 -
// 5 = 15.
TEST_F(Logout, WhatTheModeChangesAsHeLeavesIsSavedOnceEvenIfItsCallbackFails) {
    callbackFails = true;
    game.run(5s);
    ann.leave();
    // A second logout for the same connection finds nobody. The single "no logout" failure and the
    // two entries in heard show that neither callback nor save ran again.
    EXPECT_FALSE(game.raise<PlayerLogoutEvent>(ann.rakssid()));

    EXPECT_THAT(game.takeFailures(), ElementsAre("no logout"));
    EXPECT_THAT(heard, ElementsAre("logout", "save now"));
    expectCleanedUp(*annsPlayer);
    EXPECT_THAT(stored(), IsJson(R"({"health": 15})"));
}

// The callback closes the server while the departure is still being handled. The save must run all
// the same, and early enough that the three apples can still be counted in the inventory.
TEST_F(Logout, HisSaveSeesWhatHeCarriedAlsoWhenHisLeavingEndsTheMatch) {
    endsMatch = true;
    game.run(5s);
    annsPlayer->addItem(ItemID::APPLE_RED, 3);
    ann.leave();
    game.run(1s);

    EXPECT_THAT(heard, ElementsAre("logout", "save now"));
    EXPECT_THAT(applesAtSave, ElementsAre(3));
    EXPECT_TRUE(game.room().gameServer().isCloseServer());
    EXPECT_FALSE(annsPlayer->getEntityPlayer());
    EXPECT_THAT(stored(), IsJson(R"({"health": 15})"));
}

// Raises the event directly in order to check its result: the logout counts as handled although
// the save threw. The error is reported once and logged once, and the clean-up goes on after it.
TEST_F(Logout, AFailingSaveFunctionDoesNotEndTheCleanUp) {
    saveFails = true;
    game.run(5s);
    EXPECT_TRUE(game.raise<PlayerLogoutEvent>(ann.rakssid()));

    EXPECT_THAT(game.takeFailures(), ElementsAre("no save"));
    EXPECT_THAT(game.logLines("no save"), SizeIs(1));
    expectCleanedUp(*annsPlayer);
}

// A kick reverses the usual order: the save comes first and the callback second. The 5 points lost
// in the callback come too late for the document, which keeps 20, and no second save corrects it.
TEST_F(Logout, AKickedPlayerIsSavedAtTheKickAndNotAgain) {
    game.run(5s);
    ann.kick();

    EXPECT_THAT(heard, ElementsAre("save now", "logout"));
    expectCleanedUp(*annsPlayer);
    EXPECT_THAT(stored(), IsJson(R"({"health": 20})"));
}

// With the data request held, the second player leaves before any document has arrived. Saving at
// that point could replace a stored document that the room never got to see. The logout callback
// still runs, and ann remains as the one registered player.
TEST_F(Logout, APlayerWhoLeavesWhileHisDocumentsLoadIsNotSaved) {
    game.platform.fail("/game/data", standin::WebFault::held());
    game.join().leave();
    game.platform.recover();
    game.run(2s);

    EXPECT_THAT(heard, ElementsAre("logout"));
    EXPECT_THAT(game.room().playerManager().getPlayers(), ElementsAre(annsPlayer));
}

// Two rooms share one stage, and with it the platform's store. The first to join the second room
// has the same user id as ann, so the document loaded there is the one written at the departure,
// with health 15.
TEST_F(Logout, TheNextRoomOverThePlatformFindsWhatHeLeftWith) {
    ann.leave();
    game.run(2s);

    // Declared before next because the handler in that room assigns to it by reference.
    Value loaded;
    const auto mode = [&](Room& room) {
        savingMode(room);
        on<GetDataFromDBEvent>(room, [&](BasePlayer&, const std::string&, Object& document) { loaded = document; });
    };
    Playtest next{mode, {.stage = game.stage}};
    next.room().dbManager().getPlayerData(next.join().userId(), "1");
    EXPECT_THAT(loaded, IsJson(R"({"health": 15})"));
}

// Covers two awkward moments to leave: ann goes from inside a timer callback, bob from inside the
// death event that his own subHealth sets off. It runs once with the death event nested in the
// health change and once with it delivered afterwards, since a mode has to cope with both.
TEST(LeavingInsideACall, TheLeaverPaysInHisLogoutCallbackAndHisHostCallsDoNothingAfterIt) {
    for (const bool nestsEvents : {true, false}) {
        SCOPED_TRACE(nestsEvents ? "death inside the change" : "death after it");
        Playtest game{[](Room& room) {
            plainMode(room);
            on<PlayerDieEvent>(room, [&room](PlayerEntity& dead, bool, PlayerEntity*) {
                room.baseListener().onPlayerLogout(room.playerManager().getPlayerByPlayerMP(&dead)->rakssid);
                return true;
            });
            // Paying must still work here, at the last moment the player can act. The test expects
            // one payment for 100 and one for 101.
            on<PlayerLogoutEvent>(room, [](BasePlayer& player) { player.consumeDiamonds(9, 30, "stake"); });
        }};
        game.host.link->nestsEvents = nestsEvents;
        const auto [ann, bob] = game.join<2>();
        const PlayerPtr annsPlayer = playerOf(game, ann), bobsPlayer = playerOf(game, bob);
        Room& room = game.room();
        // Ann's logout is due after 500 ms, well within the 2 seconds that the game runs below.
        room.luaTimer().schedule([&] { room.baseListener().onPlayerLogout(ann.rakssid()); }, 500ms);
        // 30 is more than the 20 health a player starts with, so this kills bob and leads to his
        // logout.
        bobsPlayer->subHealth(30);
        game.run(2s);

        EXPECT_TRUE(room.playerManager().isPlayerEmpty());
        EXPECT_THAT(game.callTexts({"consumeDiamonds"}),
                    UnorderedElementsAre(R"(consumeDiamonds(100, 9, 30, "stake", true))",
                                         R"(consumeDiamonds(101, 9, 30, "stake", true))"));
        game.trace.clear();
        // The objects are still held, so calling them is legal, but none of it may reach the host.
        // Both answer 20 for their health, even bob, who was killed.
        for (const PlayerPtr& gone : {annsPlayer, bobsPlayer}) {
            gone->consumeDiamonds(9, 30, "again");
            gone->addItem(1, 1);
            gone->subHealth(5);
            EXPECT_EQ(gone->getHealth(), 20);
        }
        // Gives delayed calls time to show up before the trace is declared empty.
        game.settle();
        EXPECT_THAT(allCalls(game), IsEmpty());
    }
}

// The sort puts the names in descending order: cat, bob, ann. During the first tick cat logs out
// bob, who would be next, and then itself. The walk must skip bob, still reach ann, and keep cat's
// object alive until its own onTick returns.
TEST(Registry, AModeReordersItAndLogsPlayersOutInTheMiddleOfAWalk) {
    struct Bouncer final : BasePlayer {
        using BasePlayer::BasePlayer;
        void onTick(std::int64_t /*ticks*/) override {
            room.log().hostLog("tick of " + name);
            if (name != "cat") return;
            // Connections are numbered from 100 in order of joining, so 101 is bob.
            room.baseListener().onPlayerLogout(Rakssid{101});
            room.baseListener().onPlayerLogout(rakssid);
            // Runs after cat's own logout and must therefore send no call to the host.
            addItem(1, 1);
        }
    };
    Playtest game{modeWith<Bouncer>};
    const auto [ann, bob, cat] = game.join<3>();
    PlayerManager& registry = game.room().playerManager();
    registry.sortPlayers([](const BasePlayer& a, const BasePlayer& b) { return a.name > b.name; });
    GameTimeTask task{game.room(), nullptr, [&](Ticks ticks) { registry.onTick(ticks); }};
    task.start();
    game.run(1s);

    EXPECT_THAT(game.logLines("tick of"), ElementsAre("tick of cat", "tick of ann"));
    EXPECT_THAT(game.calls("addItem"), IsEmpty());
    EXPECT_FALSE(game.raise<PlayerLogoutEvent>(bob.rakssid()));
    EXPECT_THAT(registry.getPlayers(), ElementsAre(playerOf(game, ann)));
}

// Four different keys must lead to the same Knight. A watcher is reachable through
// getWatcherByUserId, but the player lookups give null for it, and converting it to a Knight
// throws UsageError.
TEST(Registry, FindsPlayersAsTheModesOwnClassAndNeverAWatcher) {
    struct Knight final : BasePlayer {
        using BasePlayer::BasePlayer;
        std::string getDisplayName() const override { return "Sir " + name; }
    };
    Playtest game{modeWith<Knight>};
    standin::User computer = game.newUser();
    computer.isComputer = true;
    const Actor ann = game.join(computer);
    const Actor bob = game.join();
    const Actor watcher = game.follow(bob);
    PlayerManager& registry = game.room().playerManager();
    const Players<Knight> knights{registry};

    EXPECT_TRUE(PlayerManager::isAIPlayer(*playerOf(game, ann)));
    EXPECT_FALSE(PlayerManager::isAIPlayer(*playerOf(game, bob)));
    // The outer parentheses keep the commas inside the braces from being read as separate macro
    // arguments.
    EXPECT_THAT((std::vector{knights.byUserId(bobId), knights.byRakssid(bob.rakssid()), knights.byEntity(&bob.body()),
                             knights.byEntityId(bob.body().hashCode())}),
                Each(Eq(playerOf(game, bob))));
    EXPECT_THAT(
        (std::vector{knights.byUserId(watcher.userId()), knights.byEntity(&watcher.body()), knights.byEntity(nullptr)}),
        Each(IsNull()));
    EXPECT_THROW(Players<Knight>::of(*registry.getWatcherByUserId(watcher.userId())), UsageError);

    game.trace.clear();
    ann.leave();
    // Silences the notice of a departure: ann's was sent as message 15 with the overridden display
    // name, bob's is not sent. Message 13 still goes out with the switch off.
    registry.IsMessages = false;
    bob.leave();
    game.join();
    EXPECT_THAT(game.callTexts({"broadCastMsgByType"}), ElementsAre(R"(broadCastMsgByType(0, 0, 5, 15, "Sir ann"))",
                                                                    R"(broadCastMsgByType(0, 0, 5, 13, "1"))"));
}

// At the start the mode goes first: its init and ready callbacks run before the extension's. At a
// logout this turns round, with the extension's hook ahead of the mode's callback. Saving follows
// both, and onPlayerGone comes last.
TEST(Extensions, AreCalledAroundTheModeInAFixedOrder) {
    struct Diary final : RoomExtension {
        void onGameInit() override { heard.push_back("init"); }
        void onPlayerMaySave(BasePlayer& /*player*/) override { heard.push_back("may save"); }
        void onPlayerReady(BasePlayer& /*player*/) override { heard.push_back("ready"); }
        void onSavePlayer(BasePlayer& /*player*/) override { heard.push_back("save"); }
        void onPlayerLogout(BasePlayer& /*player*/) override { heard.push_back("logout"); }
        void onPlayerGone(BasePlayer& /*player*/) override { heard.push_back("gone"); }
        void onTick(Ticks /*ticks*/) override { heard.push_back("tick"); }
        Texts heard;
    } diary;
    Playtest game{[&](Room& room) {
        room.extensions().add(diary);
        on<GameInitEvent>(room, [&](const Field&) { diary.heard.push_back("mode's init"); });
        // The comma expression gives the lambda a result of 0, since push_back itself returns
        // nothing.
        on<PlayerReadyEvent>(room, [&](BasePlayer&) { return diary.heard.push_back("mode's ready"), 0; });
        on<PlayerLogoutEvent>(room, [&](BasePlayer&) { diary.heard.push_back("mode's logout"); });
    }};
    const Actor ann = game.join();
    game.run(1s);
    ann.leave();

    EXPECT_THAT(diary.heard, ElementsAre("mode's init", "init", "mode's ready", "may save", "ready", "tick", "logout",
                                         "mode's logout", "save", "gone"));
}

// The host is told to ignore the stop, so the requests can repeat. The server closes at 7 seconds,
// which is the reported meanTime, and is asked to close again 4 seconds later. After 3 more
// seconds, 7 since the first close, there are three requests, for seconds 5, 6 and 7. Had the
// second close restarted the count, there would be none yet.
TEST(Closing, ReportsOnceSendsNobodyOffAndAsksForTheStopEverySecondFromTheFifthOn) {
    Playtest game{plainMode};
    game.host.obeysStop = false;
    game.join();
    game.run(7s);
    GameServer& server = game.room().gameServer();
    server.closeServer();
    game.run(4s);
    server.closeServer();
    EXPECT_THAT(game.calls("stopServer"), IsEmpty());

    game.run(3s);
    EXPECT_THAT(game.calls("stopServer"), SizeIs(3));
    EXPECT_THAT(game.platform.requests("meanTime"),
                ElementsAre(testing::Field(&standin::WebRequest::body, HasSubstr(R"("meanTime":7)"))));
    EXPECT_THAT(game.calls("sendGameover"), IsEmpty());
}

// The limit is 10. Ten seconds without players and nine with one give a single call, and the next
// second brings the second one, so the notice comes back with each period and not with each tick.
TEST(RunTimeLimit, TellsTheHostOnceInEachPeriodToSendNoFurtherPlayers) {
    Playtest game{[](Room& room) { room.gameServer().setMaxRunTime(10); }};
    game.run(10s);
    game.join();
    game.run(9s);
    EXPECT_THAT(game.callTexts({"sendStartGame"}), ElementsAre("sendStartGame(0)"));
    game.run(1s);
    EXPECT_THAT(game.callTexts({"sendStartGame"}), ElementsAre("sendStartGame(0)", "sendStartGame(1)"));
}

} // namespace
} // namespace gamelayer::server::framework
