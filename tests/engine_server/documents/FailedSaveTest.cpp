/*
 * Checks what becomes of document changes when the data service fails, loses a reply or refuses a
 * save. Changes go out as deltas, and one cycle makes up to four attempts, seen as drrr in the
 * address strings. A failed cycle is repeated by later flushes until the third failure in a row,
 * which drops the user's changes and sends him off if he is still there. A refusal instead leads
 * to a read of the stored document and a new delta worked out from it.
 */
#include "engine_server/GameEvents.h"
#include "support/DocumentGame.h"

namespace gamelayer::server {
namespace {

using namespace playtest;
using namespace test;
using namespace testing;
using standin::WebFault;

// Unlike other error codes, this one ends the attempts at once, because repeating the same delta
// would not help.
const WebFault refusal = WebFault::code(standin::GameDataService::refused);

TEST(FailedSave, AFailedCycleIsRepeatedByTheNextFlushAheadOfLaterDeltas) {
    DocumentGame game;
    const Actor ann = game.join();
    game.failCycles(1);
    game.db().savePlayerData(ann.userId(), 1, {{"n", 1}}, true);
    game.saveLater(ann, R"({"n": 2})");
    EXPECT_EQ(game.addresses(game.saves), "drrr");

    game.run(1s);
    EXPECT_EQ(game.addresses(game.saves), "drrrd");
    // The older delta has to stand first: in the reverse order n would end as 1.
    EXPECT_THAT(game.bodies().back(), IsJson(R"([{"userId": "1001", "subKey": "1", "n": 1},
                                                 {"userId": "1001", "subKey": "1", "n": 2}])"));
    EXPECT_FALSE(game.db().hasDataSaving(ann.userId()));
}

TEST(FailedSave, ASuccessClearsTheCountOfFailedCycles) {
    DocumentGame game;
    const Actor ann = game.join();
    for (const char* state : {R"({"n": 1})", R"({"n": 2})"}) {
        // Two rounds of two failures make four in all. Without a fresh count after the first
        // success, the second round would reach three and send her off.
        game.failCycles(2);
        game.saveNow(ann, state);
        game.run(2 * game.flushWait);
        EXPECT_THAT(game.stored(ann), IsJson(state));
    }
    EXPECT_TRUE(ann.isStanding());
}

TEST(FailedSave, TheThirdFailedCycleSendsHimOffAndLeavesTheLastGoodStateStored) {
    DocumentGame game;
    const Actor ann = game.joinWith(R"({"coins": 10})");
    int errors = 0;
    game.room().gameEvents().SaveDBDataErrorEvent.registerCallBack([&](UserId user, const std::string& subKey) {
        ++errors;
        // Saving from inside the error event must neither start a new cycle nor raise the event
        // again, hence the single error counted below.
        game.db().savePlayerData(user, subKey, {{"coins", 0}, {"shield", 1}}, true);
    });
    game.failCycles(3);
    game.saveNow(ann, R"({"coins": 0})");
    game.flush();
    game.db().saveAllDataCache();
    // The goods for those coins queue behind the last cycle, and more is left for his logout.
    game.db().savePlayerData(ann.userId(), 1, {{"coins", 0}, {"sword", 1}});
    game.document(ann)["bow"] = 1;
    game.settle();

    EXPECT_THAT(game.calls("sendGameover"), ElementsAre(Call("sendGameover(100, 165, 6)")));
    EXPECT_EQ(errors, 1);
    EXPECT_THAT(game.logLines("[SCRIPT_EXCEPTION] save player data failed! result: "),
                ElementsAre(HasSubstr(R"("coins":0)")));
    EXPECT_THAT(game.logLines("tmp cache"),
                ElementsAre(R"([Cache][userId: 1001, subKey: 1] player data tmp cache: {"coins":0})"));

    // Back before he is forgotten, he is held for the stored document.
    game.runUntil([&] { return !ann.isConnected(); }, "his logout");
    ann.reconnect();
    EXPECT_THAT(game.calls("sendPlayerDBDataReady"), SizeIs(2));
    EXPECT_THAT(game.document(ann), IsJson(R"({"coins": 10})"));
    game.run(3 * game.flushWait);
    // The faults are used up after three cycles, so a fourth request would succeed. Its absence
    // shows that shield, sword and bow were dropped along with the lost payment, and she keeps her
    // 10 coins.
    EXPECT_EQ(game.addresses(game.saves), "drrrdrrrdrrr");
    EXPECT_THAT(game.stored(ann), IsJson(R"({"coins": 10})"));
}

TEST(FailedSave, TheLossOfALeaversSaveRaisesNothingAndSparesTheRestOfTheBody) {
    DocumentGame game;
    const auto [ann, bob] = game.join<2>();
    game.room().gameEvents().SaveDBDataErrorEvent.registerCallBack([](UserId, const std::string&) { FAIL(); });
    game.failCycles(3);
    game.document(ann)["n"] = 1;
    ann.leave();
    // Bob's delta is queued after Ann's. When hers is given up after the third failed cycle, his
    // stays in the queue and is stored.
    game.saveLater(bob, R"({"n": 2})");
    game.run(3 * game.flushWait);

    EXPECT_THAT(game.logLines("save player data failed!"), ElementsAre(HasSubstr("1001")));
    EXPECT_FALSE(game.db().hasDataSaving(ann.userId()));
    EXPECT_TRUE(game.stored(ann).is_null());
    EXPECT_THAT(game.stored(bob), IsJson(R"({"n": 2})"));
    EXPECT_THAT(game.calls("sendGameover"), IsEmpty());
}

TEST(FailedSave, DeltasWhoseReplyWasLostAreNeverRepeatedApart) {
    DocumentGame game;
    const Actor ann = game.join();
    // Each text fills a whole push by itself, so splitting by size would repeat the two deltas in
    // separate requests. The first alone would set coins back to 10 beside a sword that may
    // already be stored; a single d after drrr shows they stay together.
    const std::string text(SaveQueue::DEFAULT_PUSH_SIZE, 'x');
    game.platform.fail(game.saves, WebFault::lostReply(), game.attemptsPerCycle);
    game.db().savePlayerData(ann.userId(), 1, {{"text", text}, {"coins", 10}});
    game.db().savePlayerData(ann.userId(), 1, {{"text", text}, {"coins", 0}, {"sword", 1}}, true);
    game.settle();
    game.flush();

    EXPECT_EQ(game.addresses(game.saves), "drrrd");
    EXPECT_TRUE(deepEqual(game.stored(ann), Object{{"text", text}, {"coins", 0}, {"sword", 1}}));
}

TEST(RefusedSave, OneDeltaFromTheStoredDocumentReplacesAllThatWait) {
    DocumentGame game;
    const Actor ann = game.joinWith(R"({"a": 1})");
    // The store now differs from what the server believes it holds. The new delta must compare
    // {a:5, stray:1} with the newest state {a:1, b:2}, which gives a, b and the removal of stray.
    game.store().preset({"g1000", ann.userId(), "1"}, {{"a", 5}, {"stray", 1}});
    game.platform.fail(game.saves, WebFault::code(2));
    game.platform.fail(game.saves, refusal);
    game.holdNext(game.reads);
    game.saveNow(ann, R"({"a": 1, "b": 1})");
    // Arrives while the read is held and is covered by the one new delta, so no save of its own
    // follows.
    game.saveNow(ann, R"({"a": 1, "b": 2})");
    game.release();
    game.run(game.flushWait);

    EXPECT_EQ(game.addresses(game.reads), "dr");
    EXPECT_EQ(game.addresses(game.saves), "drd");
    EXPECT_THAT(game.bodies().back(),
                IsJson(R"([{"userId": "1001", "subKey": "1", "a": 1, "b": 2, "__rm": ["stray"]}])"));
    EXPECT_THAT(game.stored(ann), IsJson(R"({"a": 1, "b": 2})"));
}

TEST(RefusedSave, NoStoredDocumentCountsAsAnEmptyOne) {
    DocumentGame game;
    const Actor ann = game.join();
    // The server believes a is stored, so a plain delta would carry b alone. Measured against an
    // empty document, both fields are sent.
    game.db().addCache(ann.userId(), 1, {{"a", 1}});
    game.platform.fail(game.saves, refusal);
    game.saveNow(ann, R"({"a": 1, "b": 1})");

    EXPECT_THAT(game.bodies(), ElementsAre(_, IsJson(R"([{"userId": "1001", "subKey": "1", "a": 1, "b": 1}])")));
}

TEST(RefusedSave, OnlyDocumentsThatCouldNotBeReadAreRepeatedAndThatOnce) {
    DocumentGame game;
    const auto [ann, bob, cat] = game.join<3>();
    for (const Actor& actor : {ann, bob, cat}) game.saveLater(actor, R"({"n": 1})");
    game.platform.fail(game.saves, refusal);
    // One unusable reply is enough to count as unread. Bob's new delta does not wait for the held
    // third read, while the original deltas of the other two are repeated together once that read
    // has failed too.
    game.platform.fail("data?userId=1001", WebFault::text(""));
    game.platform.fail("data?userId=1003", {.reply = R"({"code":1,"data":[1]})", .isHeld = true});
    game.flush();
    EXPECT_THAT(game.bodies(), ElementsAre(SizeIs(3), IsJson(R"([{"userId": "1002", "subKey": "1", "n": 1}])")));

    game.saveNow(bob, R"({"n": 2})");
    game.release();
    EXPECT_EQ(game.addresses(game.saves), "dddr");
    EXPECT_THAT(game.bodies().back(), IsJson(R"([{"userId": "1001", "subKey": "1", "n": 1},
                                                 {"userId": "1003", "subKey": "1", "n": 1}])"));
    EXPECT_THAT(game.stored(bob), IsJson(R"({"n": 2})"));
}

TEST(RefusedSave, TheNewSaveGoesOutAlthoughTheUserIsBackAndNotReadyOrHasFailedToLoad) {
    for (const bool hasFailed : {false, true}) {
        DocumentGame game;
        const Actor ann = game.join();
        game.platform.fail(game.saves, refusal);
        game.holdNext(game.reads);
        game.document(ann)["n"] = 1;
        ann.leave();
        game.holdNext("user/details");
        ann.reconnect();
        if (hasFailed) {
            // The failing consumer marks her load as failed, which normally bars saves. The change
            // made before she left must still be stored.
            game.db().getPlayerData(ann.userId(), 1, [](auto&&...) { throw std::runtime_error("bad document"); });
            game.takeFailures();
        }
        game.release();

        EXPECT_THAT(game.stored(ann), IsJson(R"({"n": 1})")) << hasFailed;
    }
}

} // namespace
} // namespace gamelayer::server
