#include <limits>
#include <map>
#include <string>

#include "engine_server/EngineUtil.h"
#include "engine_server/GameServer.h"
#include "engine_server/RoomExtension.h"
#include "engine_server/messages/IMessages.h"
#include "engine_server/player/PlayerManager.h"
#include "host/server/HostApi.h"
#include "host/server/MatchApi.h"
#include "support/DocumentGame.h"

namespace gamelayer::server {
namespace {

using namespace playtest;
using namespace test;
using namespace testing;
using standin::WebFault;

/// Queues a delta of that size estimate for a further document of the actor.
void queueDelta(DocumentGame& game, const Actor& actor, int subKey, std::size_t size) {
    // "userId" 6+5+4, "subKey" 6+5+3, and "t" 1+5.
    constexpr std::size_t envelope = 35;
    // Without a cached state the save below would be dropped with a log line. The cached state is
    // empty, so the whole text counts as new.
    game.db().addCache(actor.userId(), 100 + subKey, {});
    // The size must be at least 35, or the unsigned subtraction wraps; 50 leaves 15 letters. The
    // estimate allows three digits for the sub key, which holds for a subKey from 0 to 899.
    game.db().savePlayerData(actor.userId(), 100 + subKey, {{"t", std::string(size - envelope, 'x')}});
}

// Both games share one stage, so the second server finds in the store what the first one left
// there.
TEST(DocumentSaving, APlayersChangesTravelAsDeltasAndTheNextServerLoadsHisLastState) {
    const auto stage = std::make_shared<Stage>();
    {
        DocumentGame game{{.stage = stage}};
        const Actor ann = game.join();
        // Filled in place, so it still says that it is the first.
        Object& document = game.document(ann);
        document["bag"] = Object{{"wood", 3}, {"stone", 1}};
        // The periodic save is due at 90 seconds, so nothing may have been sent after 89.
        game.run(89s);
        EXPECT_THAT(game.bodies(), IsEmpty());
        game.run(1s);
        EXPECT_THAT(game.bodies(), ElementsAre(IsJson(R"([{"userId": "1001", "subKey": "1",
                                                           "bag": {"wood": 3, "stone": 1, "__add": true}}])")));

        // Against the last saved bag, wood goes from 3 to 5 and stone is gone. The delta therefore
        // holds the new number and names stone under __rm, without the __add that marked the bag
        // as new.
        document["bag"] = Object{{"wood", 5}};
        ann.leave();
        EXPECT_THAT(game.bodies(), ElementsAre(_, IsJson(R"([{"userId": "1001", "subKey": "1",
                                                              "bag": {"wood": 5, "__rm": ["stone"]}}])")));
    }
    DocumentGame next{{.stage = stage}};
    const Actor ann = next.join();
    EXPECT_THAT(next.stored(ann), IsJson(R"({"bag": {"wood": 5}})"));
    EXPECT_THAT(next.document(ann), IsJson(R"({"bag": {"wood": 5}})"));
}

TEST(DocumentSaving, WhatIsUnchangedUncachedOrNotFiniteIsNotSent) {
    DocumentGame game;
    const Actor ann = game.joinWith(R"({"coins": 1, "bag": {}})");
    // Nothing here differs from the stored state: an empty array equals an empty table, 1.0 equals
    // 1, a null equals a missing key, and __first, userId and subKey do not count as content.
    game.saveNow(ann, R"({"bag": [], "coins": 1.0, "gone": null, "__first": true, "userId": 7, "subKey": 9})");
    game.db().savePlayerData(ann.userId(), 2, {{"coins", 1}}, true);
    // The infinity sits in an array inside a table, so the check has to descend. It rejects the
    // document as a whole: the valid change of coins to 2 is not sent either.
    const Object broken{{"coins", 2}, {"bag", Object{{"speed", Array{1, std::numeric_limits<double>::infinity()}}}}};
    game.db().savePlayerData(ann.userId(), 1, broken, true);

    EXPECT_FALSE(game.db().hasDataSaving(ann.userId()));
    EXPECT_THAT(game.logLines("DBManager:savePlayerData, not cache: [1001#2]"), SizeIs(1));
    // This also shows that the rejected document did not become the state to compare with, since
    // coins 2 would then look unchanged and never reach the store. The bag is missing from this
    // document and so disappears from the stored one.
    game.saveNow(ann, R"({"coins": 2})");
    EXPECT_THAT(game.stored(ann), IsJson(R"({"coins": 2})"));
}

TEST(DocumentSaving, NothingIsSavedOfAPlayerWhoIsNotReady) {
    DocumentGame game;
    const Actor ann = game.connect(game.newUser());
    // Set before the login, so that he is still loading when each of the three occasions for a
    // save comes: the immediate one, the periodic one at 90 seconds and the logout.
    ann.connection().isLoading = true;
    ann.connection().login();
    game.settle();
    game.saveNow(ann, R"({"coins": 1})");
    game.run(90s);
    ann.leave();

    EXPECT_THAT(game.bodies(), IsEmpty());
}

TEST(DocumentSaving, AnImmediateSaveTakesTheQueuedDeltasAlongOrWaitsBehindASaveInFlight) {
    DocumentGame game;
    const auto [ann, bob] = game.join<2>();
    game.saveLater(ann, R"({"n": 1})");
    game.saveLater(bob, R"({"n": 7})");
    // The hold catches ann's first immediate save. That save takes her queued delta along, oldest
    // first, but leaves bob's, which travels in a body of its own. Her third state finds a save of
    // hers in flight and must wait, because two requests under way at once could reach the store
    // in the wrong order.
    game.holdNext(game.saves);
    game.saveNow(ann, R"({"n": 2})");
    game.saveNow(ann, R"({"n": 3})");
    game.run(1s);
    game.release();
    game.run(game.flushWait);

    EXPECT_THAT(game.bodies(), ElementsAre(IsJson(R"([{"userId": "1001", "subKey": "1", "n": 1},
                                                      {"userId": "1001", "subKey": "1", "n": 2}])"),
                                           IsJson(R"([{"userId": "1002", "subKey": "1", "n": 7}])"),
                                           IsJson(R"([{"userId": "1001", "subKey": "1", "n": 3}])")));
}

TEST(DocumentSaving, TheQueueIsFlushedByCountBySizeByAgeAndWhileClosing) {
    struct Case {
        int deltas;
        std::size_t size;
        Rig::Duration wait;
        bool isClosing;
        std::vector<std::size_t> bodySizes;
    };
    // A queue leaves at 20 deltas, at an estimated 4096 in size, or once it is more than 60
    // seconds old; closing sends even a single delta. A body is filled until it reaches 4096: with
    // deltas of 200, 20 make 4000 and the 21st makes 4200, so 25 are split into 21 and 4. Two
    // deltas of 4096 each fill a body alone.
    for (const auto& [deltas, size, wait, isClosing, bodySizes] : std::vector<Case>{
             {19, 50, 60s, false, {}},
             {19, 50, 61s, false, {19}},
             {20, 50, 1s, false, {20}},
             {1, 4095, 1s, false, {}},
             {2, 4096, 1s, false, {1, 1}},
             {25, 200, 1s, false, {21, 4}},
             {1, 50, 1s, true, {1}},
         }) {
        SCOPED_TRACE(testing::Message() << deltas << " of " << size);
        DocumentGame game;
        const Actor ann = game.join();
        // This opening save goes out within a second and leaves an empty queue, so that each case
        // starts from the same point.
        game.saveLater(ann, R"({"n": 1})");
        game.run(1s);
        ASSERT_THAT(game.bodies(), SizeIs(1));

        if (isClosing) game.room().gameServer().closeServer();
        for (int index = 0; index < deltas; ++index) queueDelta(game, ann, index, size);
        game.run(wait);
        std::vector<std::size_t> sent;
        for (const Field& body : game.bodies()) sent.push_back(body.size());
        // Drops the body of the opening save, which is not part of the case.
        sent.erase(sent.begin());
        EXPECT_EQ(sent, bodySizes);
    }
}

TEST(DocumentSaving, WhatHeGainsWhileASecondLoginLoadsIsNotUndoneAtReady) {
    DocumentGame game;
    const Actor ann = game.join();
    // Holding the details stops the second login halfway, which leaves a gap in which the document
    // can change before he is ready again.
    game.holdNext("user/details");
    ann.reconnect();
    // Written in place without a save call, so the value reaches the store only if the server
    // saves the held document itself, and survives only if the login does not put the older loaded
    // state over it.
    game.document(ann)["n"] = 1;
    game.release();

    EXPECT_THAT(game.document(ann), IsJson(R"({"n": 1})"));
    EXPECT_THAT(game.stored(ann), IsJson(R"({"n": 1})"));
}

TEST(DocumentSaving, AReturnAtAnyMomentOfASaveInFlightEndsWithHisLastState) {
    struct Moment {
        WebFault save;
        // Also holds the read that follows the refused save, so that he returns while the server
        // does not yet know what is stored.
        bool holdsReread = false;
    };
    // The moments differ in whether the store took the change and in what the server learns of it,
    // and when. With a lost reply, or a refusal of something that was stored, the server's belief
    // and the store disagree, and the next delta must still lead to the right state.
    const std::map<std::string, Moment> moments{
        {"request on its way", {{.isApplied = true, .requestDelay = 5s}}},
        {"reply held", {WebFault::held()}},
        {"reply lost", {{.isApplied = true, .reply = "", .isHeld = true}}},
        {"failure held", {{.reply = R"({"code":2})", .isHeld = true}}},
        {"refusal held", {{.reply = R"({"code":3})", .isHeld = true}}},
        {"stored, yet refused", {{.isApplied = true, .reply = R"({"code":3})", .isHeld = true}}},
        {"re-read held", {WebFault::code(3), true}},
    };
    for (const auto& [name, moment] : moments) {
        // Taking over means that he reconnects without having left; otherwise the logout has
        // already started to save and remove his documents.
        for (const bool takesOver : {true, false}) {
            SCOPED_TRACE(name + (takesOver ? ", taking over" : ", after leaving"));
            DocumentGame game;
            const Actor ann = game.joinWith(R"({"n": 0})");
            game.platform.fail(game.saves, moment.save);
            if (moment.holdsReread) game.holdNext(game.reads);
            game.saveNow(ann, R"({"n": 1})");
            // Changed while the save of 1 is in flight. On his return he must see 2, neither the
            // stored 0 nor the 1 under way.
            game.document(ann)["n"] = 2;
            if (!takesOver) ann.leave();
            game.run(2s);
            ann.reconnect();
            EXPECT_THAT(game.document(ann), IsJson(R"({"n": 2})"));

            game.run(1s);
            // The delayed request holds nothing, so a release is made only where something is
            // waiting.
            if (game.platform.heldCount() > 0) game.release();
            // Long enough for the removal that his leaving started to find him back.
            game.run(6s);
            game.document(ann)["n"] = 3;
            ann.leave();
            // The last state may have to queue behind earlier saves, hence two waits. Afterwards
            // nothing may be pending, and his cached document must be gone.
            game.run(2 * game.flushWait);
            EXPECT_THAT(game.stored(ann), IsJson(R"({"n": 3})"));
            EXPECT_FALSE(game.db().hasDataSaving(ann.userId()));
            EXPECT_FALSE(game.db().isLoadDataFinished(ann.userId(), 1));
        }
    }
}

TEST(DocumentSaving, AKickedPlayerIsSavedAtTheKickAndNeverAgain) {
    DocumentGame game;
    const Actor ann = game.join();
    game.document(ann)["n"] = 1;
    // The event saves him at once and for the last time: the 2 written next is sent neither by the
    // periodic save nor at his logout.
    game.raise<host::SavePlayerDBDataEvent>(ann.userId());
    game.document(ann)["n"] = 2;
    game.run(90s);
    ann.leave();

    EXPECT_THAT(game.stored(ann), IsJson(R"({"n": 1})"));
}

TEST(DocumentSaving, AFailingCallbackOfTheModeCostsNoOtherSave) {
    DocumentGame game;
    const Actor ann = game.join(), bob = game.join();
    // Ann joined first and throws in each save round, yet bob's document has to be saved in the
    // same round.
    game.beforeSave = [&](BasePlayer& player) {
        if (player.userId == ann.userId()) throw std::runtime_error("save");
    };
    game.room().baseListener().registerCallBack<host::PlayerLogoutEvent>(
        [](BasePlayer&) { throw std::runtime_error("logout"); });
    game.document(bob)["n"] = 1;
    game.run(90s);
    EXPECT_THAT(game.stored(bob), IsJson(R"({"n": 1})"));

    game.document(bob)["n"] = 2;
    // The logout callback throws for bob too. His document must still be saved and his cache
    // removed, or a later login would meet stale data.
    bob.leave();
    game.run(2s);
    EXPECT_THAT(game.stored(bob), IsJson(R"({"n": 2})"));
    EXPECT_FALSE(game.db().isLoadDataFinished(bob.userId(), 1));
    EXPECT_THAT(game.takeFailures(), ElementsAre("save", "logout"));
}

TEST(DocumentSaving, EveryExtensionSavesAReadyPlayerEvenInAModeWithoutASaveFunction) {
    struct FailingSaver : RoomExtension {
        // Throwing the user id makes each call visible in the list of failures, and shows that the
        // first extension's failure does not keep the second from being called.
        void onSavePlayer(BasePlayer& player) override { throw std::runtime_error(player.userId.text()); }
    } first, second;
    Playtest game{[&](Room& room) {
        room.extensions().add(first);
        room.extensions().add(second);
        room.baseListener().registerCallBack<host::PlayerReadyEvent>([](BasePlayer&) { return 0; });
    }};
    game.join().kick();
    // Set after the first kick, so it concerns the second player alone. His login never gets its
    // details, he is not ready, and so no 1002 appears among the failures.
    game.platform.fail("user/details", WebFault::held());
    game.join().kick();

    EXPECT_THAT(game.takeFailures(), ElementsAre("1001", "1001"));
}

TEST(DocumentSaving, AFailingExtensionCostsNoOtherItsSaveAtClosingOrLogout) {
    struct FailingSaver : RoomExtension {
        void onSavePlayer(BasePlayer&) override { throw std::runtime_error("save"); }
        void onPlayerLogout(BasePlayer&) override { throw std::runtime_error("logout"); }
    } first, second;
    DocumentGame game;
    game.room().extensions().add(first);
    game.room().extensions().add(second);
    const Actor ann = game.join();

    // Closing saves the players who are still there. The later logout saves ann once more, after
    // both extensions have had their logout call.
    game.room().gameServer().closeServer();
    EXPECT_THAT(game.takeFailures(), ElementsAre("save", "save"));
    ann.leave();
    EXPECT_THAT(game.takeFailures(), ElementsAre("logout", "logout", "save", "save"));
}

TEST(DocumentSaving, AWipeEmptiesTheMustLoadAndRechargeDocumentsAndOvertakesNoSave) {
    DocumentGame game;
    const Actor ann = game.joinWith(R"({"coins": 1})");
    game.db().getPlayerManyData(ann.userId(), {2, "SumRecharge"});
    game.settle();
    game.document(ann, "2")["n"] = 2;
    game.document(ann, "SumRecharge")["tier"] = 3;
    const PlayerPtr player = game.room().playerManager().getPlayerByUserId(ann.userId());
    // Stores all three documents before the fault is set, so that the wipe has something to empty
    // and document 2 something to keep.
    game.db().callSavePlayerData(*player);
    game.settle();

    // The save of coins 2 reaches the store only after 5 seconds. A wipe sent before then would be
    // undone by it, so the wipe has to wait its turn.
    game.platform.fail(game.saves, {.isApplied = true, .requestDelay = 5s});
    game.saveNow(ann, R"({"coins": 2})");
    game.db().clearPlayerDBData(*player);
    ann.leave();
    game.run(2s);
    ann.reconnect();
    // After these 12 seconds the save is long answered, but the wipe is still in the queue. A read
    // now would bring back coins 2, so his login stays unfinished until the flush.
    game.run(10s);
    EXPECT_FALSE(ann.isStanding()) << "his read must wait for the queued wipe";

    game.run(game.flushWait);
    EXPECT_THAT(game.document(ann), IsJson(R"({"__first": true})"));
    EXPECT_THAT(game.stored(ann), IsJson("{}"));
    EXPECT_THAT(game.stored(ann, "SumRecharge"), IsJson("{}"));
    EXPECT_THAT(game.stored(ann, "2"), IsJson(R"({"n": 2})"));
}

TEST(DocumentSaving, AReadAfterAForcedRemovalWaitsForTheSaveInFlight) {
    DocumentGame game;
    const Actor ann = game.joinWith(R"({"coins": 1})");
    game.platform.fail(game.saves, {.isApplied = true, .requestDelay = 5s});
    game.saveNow(ann, R"({"coins": 2})");
    game.db().removeCacheForce(ann.userId());
    // Empties the mode's own copy, so that the document checked below can come only from the new
    // read. Sent at once, that read would find coins 1, because the save arrives 5 seconds later.
    game.held.clear();
    game.db().getPlayerData(ann.userId(), 1);
    game.run(7s);

    EXPECT_EQ(game.addresses(game.reads), "dd");
    EXPECT_THAT(game.document(ann), IsJson(R"({"coins": 2})"));
}

TEST(LeavingForAnotherGame, TheHostIsAskedOnlyAfterHisLastSaveIsAnswered) {
    DocumentGame game;
    const auto [ann, bob, cat] = game.join<3>();
    game.run(1s);
    EngineUtil& util = game.room().engineUtil();
    // Two holds, one for ann's save and one for bob's. Ann's second change and bob's only one are
    // made in place, so it is the request to move that has to save them. Cat has nothing to save
    // and moves immediately.
    game.platform.fail(game.saves, WebFault::held(), 2);
    game.saveNow(ann, R"({"n": 1})");
    game.document(ann)["n"] = 2;
    game.document(bob)["n"] = 1;
    util.sendEnterOtherGame(ann.rakssid(), "g1002", ann.userId(), "m7");
    util.sendEnterOtherGame(bob.rakssid(), "g1002", bob.userId());
    util.sendEnterOtherGame(cat.rakssid(), "g1003", cat.userId());
    EXPECT_THAT(game.calls("sendEnterOtherGame"), ElementsAre(Call(R"(sendEnterOtherGame(102, "g1003", 1003, ""))")));

    game.run(5s);
    // Bob leaves before his save is answered, which cancels his move: the final list holds cat's
    // call and ann's, but none for him.
    bob.leave();
    game.platform.recover();
    game.run(5s);
    EXPECT_THAT(game.calls("sendEnterOtherGame"), SizeIs(1)) << "her second delta is still queued";

    game.run(game.flushWait);
    EXPECT_THAT(game.calls("sendEnterOtherGame"),
                ElementsAre(_, Call(R"(sendEnterOtherGame(100, "g1002", 1001, "m7"))")));
    EXPECT_THAT(game.stored(ann), IsJson(R"({"n": 2})"));
}

// The send-off's logout comes some seconds later, after the move that waits for the save.
TEST(LeavingForAnotherGame, ASendOffRightAfterTheMoveStillMovesHimOnceHisSaveInFlightIsAnswered) {
    DocumentGame game;
    const Actor ann = game.join();
    game.run(1s);
    // Long enough that the save is unanswered after settling, and short enough that the move is
    // made within the 2 seconds that follow.
    game.platform.fail(game.saves, {.isApplied = true, .requestDelay = 1200ms});
    game.document(ann)["n"] = 1;
    game.room().engineUtil().sendEnterOtherGame(ann.rakssid(), "g1031", ann.userId());
    game.room().host().match().sendGameover(ann.rakssid(), IMessages::msgGameOver, host::GameOverCode::GameOver);
    game.settle();
    EXPECT_THAT(game.calls("sendEnterOtherGame"), IsEmpty());
    EXPECT_TRUE(ann.isConnected());

    game.run(2s);
    EXPECT_THAT(game.calls("sendEnterOtherGame"), ElementsAre(Call(R"(sendEnterOtherGame(100, "g1031", 1001, ""))")));
    EXPECT_FALSE(ann.isConnected());
    EXPECT_THAT(game.stored(ann), IsJson(R"({"n": 1})"));
}

} // namespace
} // namespace gamelayer::server
