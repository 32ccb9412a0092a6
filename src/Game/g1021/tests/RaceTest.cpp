#include <fmt/core.h>

#include "engine_base/util/DateUtil.h"
#include "engine_base/value/Field.h"
#include "host/server/DroppedItems.h"
#include "standin/platform/GameDataService.h"
#include "standin/platform/SettlementService.h"
#include "standin/platform/SortedSetStore.h"
#include "support/ClientPlaytest.h"
#include "support/EditedMap.h"
#include "support/MatchChecks.h"
#include "support/Matchers.h"
#include "support/Playtest.h"

namespace gamelayer::g1021 {
namespace {

using namespace playtest;
using namespace testing;
using test::EditedMap;

// The bought item of these tests, one that the race keeps through a death and in the document.
constexpr int feather = 288;
constexpr int potionItem = 373;
// The three checkpoints in course order, worth 5, 7 and 3; reached in another order they do not
// count.
constexpr Vector3 checkpointA{9, 64, 0};
constexpr Vector3 checkpointB{19, 64, 0};
constexpr Vector3 checkpointC{29, 64, 0};
// The middle of the tunnel's entry box, which spans x 34 to 36 and z -2 to 2 on the map.
constexpr Vector3 tunnelEntry{35, 64, 0};
/// Over the lava, which lies left of the middle between B and C.
constexpr Vector3 overLava{23, 64, -2};

/// The race on its own map: one course "forest" of checkpoints worth 5, 7 and 3, one board, one shop good.
struct Race : Playtest {
    explicit Race(RigOptions options = {}) : Playtest("g1021", std::move(options)) {}

    standin::GameDataService& documents() { return platform.service<standin::GameDataService>(); }
    standin::SortedSetStore& store() { return platform.service<standin::SortedSetStore>(); }
    Value stored(const Actor& actor) { return documents().stored({"g1021", actor.userId(), "1"}); }
    // Taken from the room's own clock, as the race does it, so the key fits whatever week that
    // clock shows.
    std::string weekKey() { return "g1021.week.forest." + DateUtil::getYearWeek(room().clock()); }
    static std::string histKey() { return "g1021.hist.forest"; }
    // A missing entry reads as 0, so this cannot tell "never stored" from a stored 0.
    double best(const std::string& key, const Actor& actor) {
        return store().score(key, actor.userId().text()).value_or(0);
    }
    double goldsPaid(const Actor& actor) {
        return platform.service<standin::SettlementService>().goldsPaid(actor.userId());
    }

    /// Until the race runs, and one tick more, so that the racers placed in the start area may move.
    void toTheStart() {
        runUntilPhase("Start");
        run(1s);
    }
    /// One lap through the three checkpoints and the tunnel back to the start.
    static void lap(const Actor& racer) {
        // One lap scores 5 + 7 + 3 = 15, and the tunnel at its end makes the first checkpoint
        // count again.
        for (const Vector3& to : {checkpointA, checkpointB, checkpointC, tunnelEntry}) racer.move(to);
    }
};

TEST(Race, ARoundWaitsCountsDownRacesAndSettlesEveryRacer) {
    Race game;
    auto [ann, bob] = game.join<2>();
    // 12 seconds before the wait of 15 ends, the host hears that the game starts soon.
    game.run(3s);
    EXPECT_THAT(game.calls("sendStartGame"), SizeIs(1));

    game.runUntilPhase("Ready");
    game.run(1s);
    EXPECT_EQ(ann.position(), (Vector3{0, 64, 0}));
    // During the countdown a racer may move only within the start area, x and z from -3 to 3: z =
    // 6 is refused and (1, 1) allowed. The zero vector stands for a turn of the head and passes.
    EXPECT_FALSE(ann.move({0, 64, 6}));
    EXPECT_TRUE(ann.move({1, 64, 1}));
    EXPECT_TRUE(ann.move(VectorUtil::ZERO));
    // The wait is over, so this player is refused and told so with code 87.
    const Actor late = game.join();
    EXPECT_FALSE(late.connection().isPlaying());
    EXPECT_THAT(game.callTexts({"sendGameover"}), ElementsAre(HasSubstr("87")));

    game.toTheStart();
    Race::lap(ann);
    ann.move(checkpointA);
    // 5, 7, 3 and 5 again; the store holds the best round total on both keys.
    EXPECT_EQ(game.best(game.weekKey(), ann), 20);
    EXPECT_EQ(game.best(Race::histKey(), ann), 20);
    EXPECT_EQ(ann.position(), checkpointA);

    game.runUntilPhase("Wait");
    // 10 + 0.25 x 20 for ann, 10 for bob who scored nothing.
    EXPECT_EQ(game.goldsPaid(ann), 15);
    EXPECT_EQ(game.goldsPaid(bob), 10);
    const Field own = ann.lastSettlement()["own"];
    EXPECT_EQ(own["rank"].integer(), 1);
    EXPECT_EQ(own["isWin"].integer(), 1);
    // The settlement carries the round's score in "kills".
    EXPECT_EQ(own["kills"].integer(), 20);
    EXPECT_EQ(own["points"]["7"].integer(), 4);
    EXPECT_EQ(own["gold"].number(), 15);
    EXPECT_EQ(bob.lastSettlement()["own"]["rank"].integer(), 2);
    // After the settlement the racer is back at the waiting place, no longer at the checkpoint
    // where he stopped.
    EXPECT_EQ(ann.position(), (Vector3{0, 64, -6}));
}

TEST(Race, ARacerKeepsHisBoughtItemsThroughDeathAndInHisDocument) {
    Race game;
    auto [ann, bob] = game.join<2>();
    game.toTheStart();
    // Puts the items straight into the inventory, in place of a purchase in the shop.
    ann.body().give({.id = feather, .meta = 0, .num = 5});
    ann.move(checkpointA);
    ann.move(checkpointB);
    // The move itself kills him, because the block below the new position is lava.
    ann.move(overLava);
    EXPECT_TRUE(ann.body().isDead());

    game.run(4s);
    EXPECT_FALSE(ann.body().isDead());
    EXPECT_EQ(ann.itemCount(feather), 5);
    // He comes back at the last checkpoint that he reached, not at the start.
    EXPECT_EQ(ann.position(), checkpointB);

    ann.leave();
    // The reports leave once a second.
    game.run(1s);
    // 5 + 7 = 12 is his best on both keys, as there was no earlier record. An item is stored as a
    // pair of id and count.
    EXPECT_THAT(game.stored(ann), test::IsJson(fmt::format(R"({{"score_record": {{"{}": 12, "{}": 12}},
        "items": [[288, 5]]}})",
                                                           Race::histKey(), game.weekKey())));
    EXPECT_EQ(test::reportOf(game, ann).integral, 12);
    EXPECT_EQ(test::reportOf(game, ann).type, 1);
}

// Unlike in the test before, no time runs between death and leaving, so the feathers are not in
// the inventory when the document is saved and must be counted from what was set aside.
TEST(Race, ItemsSetAsideAtDeathAreSavedWhenHeLeavesBeforeTheRespawn) {
    Race game;
    auto [ann, bob] = game.join<2>();
    game.toTheStart();
    ann.body().give({.id = feather, .meta = 0, .num = 5});
    ann.move(checkpointA);
    ann.move(checkpointB);
    ann.move(overLava);
    ann.leave();
    game.settle();
    EXPECT_THAT(game.stored(ann),
                test::IsJson(fmt::format(R"({{"score_record": {{"{}": 12, "{}": 12}}, "items": [[288, 5]]}})",
                                         Race::histKey(), game.weekKey())));
}

TEST(Race, AReconnectingRacerGetsHisStoredItemsOnlyOnce) {
    Race game;
    const standin::User user = game.newUser();
    game.documents().preset({"g1021", user.attr.userId, "1"}, parseJson(R"({"items": [[288, 3]]})").as_object());
    const Actor ann = game.join(user);
    EXPECT_EQ(ann.itemCount(feather), 3);
    ann.reconnect();
    game.settle();
    // Still 3 and not 6: the stored items must not be added to those that he already holds.
    EXPECT_EQ(ann.itemCount(feather), 3);
}

TEST(Race, PotionsGiveTheirEffectAndLeaveNothingAndPickupsAreTakenBack) {
    Race game;
    const Actor ann = game.join();
    for (const int item : {potionItem, feather}) {
        // The event alone moves no item, so the actor is given one first; otherwise the count of 0
        // below would prove nothing.
        ann.body().give({.id = item, .meta = 0, .num = 1});
        ann.raise<host::PlayerPickupItemEndEvent>(item, 1);
        game.settle();
        EXPECT_EQ(ann.itemCount(item), 0);
    }
    // A single entry also shows that the feather, picked up in the same way, gave no effect.
    EXPECT_THAT(game.callTexts({"addEffect"}), ElementsAre(HasSubstr("1, 5, 1")));
}

TEST(Race, FallsDoNotHurtAndNobodyHurtsAnother) {
    Race game;
    auto [ann, bob] = game.join<2>();
    // A true result means that the damage went through. Damage without an attacker does so unless
    // it is a fall, while a blow from another racer never does.
    EXPECT_FALSE(ann.suffer(5, "fall"));
    EXPECT_TRUE(ann.suffer(5, "outOfWorld"));
    EXPECT_FALSE(ann.hit(bob, 5));
}

TEST(Race, ARoundWhoseRacerLeftBeforeHisRewardCameStillEnds) {
    Race game;
    auto [ann, bob] = game.join<2>();
    game.toTheStart();
    // Both gold answers are held back, which keeps the round in its closing phase long enough for
    // bob to leave.
    game.platform.fail("settlement/golds", standin::WebFault::held(), 2);
    game.runUntilPhase("Close");
    bob.leave();
    game.settle();
    game.platform.recover();
    game.settle();
    // The round must not go on waiting for a racer who is gone, and the settlement lists ann
    // alone.
    EXPECT_EQ(game.phase(), "Wait");
    EXPECT_EQ(ann.lastSettlement()["players"].size(), 1);
}

TEST(Race, TheSettlementWaitsForTheLastGoldAnswer) {
    Race game;
    auto [ann, bob] = game.join<2>();
    game.toTheStart();
    game.platform.fail("settlement/golds", standin::WebFault::held(), 2);
    game.runUntilPhase("Close");
    game.settle();
    ASSERT_EQ(game.platform.heldCount(), 2);
    // Lets one of the two answers through. The other is still missing, so nobody gets a settlement
    // yet, not even the racer whose gold is known.
    game.platform.release();
    game.settle();
    EXPECT_EQ(game.phase(), "Close");
    EXPECT_THAT(game.calls("sendGameSettlement"), IsEmpty());
    game.platform.release();
    game.settle();
    EXPECT_THAT(game.calls("sendGameSettlement"), SizeIs(2));
    EXPECT_EQ(game.phase(), "Wait");
}

TEST(Race, AFailedRewardShowsNoGoldOfAnEarlierRound) {
    Race game;
    auto [ann, bob] = game.join<2>();
    game.runUntilPhase("Wait");
    game.toTheStart();
    game.runUntilPhase("Wait");
    // Neither racer scores, so a paid round gives the base of 10. That is the value which must not
    // show up again below.
    EXPECT_EQ(ann.lastSettlement()["own"]["gold"].number(), 10);
    game.toTheStart();
    // Both requests are answered with a failure code, so the round still ends but nothing was
    // paid.
    game.platform.fail("settlement/golds", standin::WebFault::code(2), 2);
    game.runUntilPhase("Wait");
    EXPECT_EQ(ann.lastSettlement()["own"]["gold"].number(), 0);
}

TEST(Race, ABoardShowsBothListsWithNamesAndTheRacersOwnEntries) {
    // The scores are put in while the rig is prepared, so the lists that the room asks for already
    // hold them. Only the all-time key is filled.
    Race game{{.prepare = [](Rig& rig) {
        auto& store = rig.platform.service<standin::SortedSetStore>();
        store.incrementBy("g1021.hist.forest", "7", 30);
        store.incrementBy("g1021.hist.forest", "9", 25);
    }}};
    const Actor ann = game.join();
    game.settle();
    const auto sent = game.calls("sendRankData");
    // Two lists and two own entries came in, yet the racer is sent his board once.
    ASSERT_THAT(sent, SizeIs(1));
    const Field data = sent.back().json(2);
    EXPECT_EQ(data["title"].text(), "g1021.rank.forest");
    // The all-time list travels under "day" and the week's list under "week", which is why the
    // latter is empty here.
    EXPECT_EQ(data["ranks"]["day"][0]["userId"].integer(), 7);
    EXPECT_EQ(data["ranks"]["day"][0]["score"].number(), 30);
    EXPECT_EQ(data["ranks"]["day"][1]["rank"].integer(), 2);
    EXPECT_EQ(data["ranks"]["week"].size(), 0);
    // The racer has an entry of his own even though the store holds no score of his.
    EXPECT_EQ(data["own"]["day"]["userId"].int64(), ann.userId().value());
}

TEST(Race, ARacerSeesHisBoardOnlyOnceBothOfHisOwnAnswersHaveCome) {
    Race game;
    // The lists come in before anyone joins, so that only the racer's own answers are still open
    // below.
    game.settle();
    // Holds back only the all-time score; the week's answer arrives and must not be enough by
    // itself.
    game.store().setFaultPlan([](std::string_view operation, std::string_view key) {
        return operation == "ZScore" && key == Race::histKey()
                   ? std::optional{standin::SortedSetStore::ReplyFault{.isHeld = true}}
                   : std::nullopt;
    });
    const Actor ann = game.join();
    game.settle();
    EXPECT_THAT(game.calls("sendRankData"), IsEmpty());
    game.store().release();
    game.settle();
    EXPECT_THAT(game.calls("sendRankData"), SizeIs(1));
}

TEST(Race, AtTheCloseEachSideSendsTheBoardOnceBothOfItsAnswersHaveCome) {
    Race game;
    auto [ann, bob] = game.join<2>();
    game.runUntilPhase("Start");
    // Joining has already sent boards, so the checks below count from here.
    const auto sentBefore = game.calls("sendRankData").size();
    // Holds the lists but lets the racers' own scores through, so that the two sides finish at
    // different times.
    game.store().setFaultPlan([](std::string_view operation, std::string_view) {
        return operation == "ZRange" ? std::optional{standin::SortedSetStore::ReplyFault{.isHeld = true}}
                                     : std::nullopt;
    });
    game.runUntilPhase("Wait");
    // The racers' own answers came, and the lists of the last request stood ready.
    EXPECT_EQ(game.calls("sendRankData").size(), sentBefore + 2);
    // One course has two lists, its week's and its all-time one. The first released answer brings
    // the course's counter to 1 and sends nothing; the second brings it to 2 and sends the board
    // to both racers.
    ASSERT_EQ(game.store().heldCount(), 2);
    game.store().release();
    game.settle();
    EXPECT_EQ(game.calls("sendRankData").size(), sentBefore + 2);
    game.store().release();
    game.settle();
    EXPECT_EQ(game.calls("sendRankData").size(), sentBefore + 4);
}

TEST(Race, TheStoreIsBroughtBackToTheRecordedBestWhenTheRoundCloses) {
    struct Case {
        std::optional<double> inStore;
        double increment;
    };
    // The answers at login come before his document, so the repair waits for the own entries asked at the close.
    for (const Case& edit : {Case{15, +5}, Case{25, -5}, Case{std::nullopt, +20}}) {
        SCOPED_TRACE(edit.increment);
        Race game;
        const standin::User user = game.newUser();
        if (edit.inStore) game.store().incrementBy(Race::histKey(), user.attr.userId.text(), *edit.inStore);
        game.documents().preset({"g1021", user.attr.userId, "1"},
                                parseJson(R"({"score_record": {"g1021.hist.forest": 20}})").as_object());
        const Actor ann = game.join(user);
        // The round needs two racers; this one has no record and causes no increment.
        game.join();
        game.runUntilPhase("Start");
        game.runUntilPhase("Wait");
        game.settle();
        EXPECT_EQ(game.best(Race::histKey(), ann), 20);
        const auto increments = game.calls("ZIncrBy");
        // Exactly one increment: nobody scores in the round, and the document has a record for the
        // all-time key only.
        ASSERT_THAT(increments, SizeIs(1));
        EXPECT_EQ(increments[0][2].number(), edit.increment);
    }
}

TEST(Race, GoldFollowsTheThreeBandsOfTheRoundScore) {
    struct Case {
        int score;
        double gold;
    };
    // The third band starts at 50, so the gold jumps from 30 to 51.
    for (const Case& edit : {Case{0, 10}, Case{40, 20}, Case{41, 21}, Case{70, 30}, Case{71, 51}, Case{100, 65}}) {
        SCOPED_TRACE(edit.score);
        const EditedMap map{"g1021"};
        // Changes the worth of the first checkpoint, so that one move to it produces exactly the
        // score of the case.
        map.replace("score: 5,", fmt::format("score: {},", edit.score));
        Race game{{.map = map.path()}};
        auto [ann, bob] = game.join<2>();
        game.toTheStart();
        ann.move(checkpointA);
        game.runUntilPhase("Wait");
        EXPECT_EQ(game.goldsPaid(ann), edit.gold);
        EXPECT_EQ(ann.lastSettlement()["own"]["kills"].integer(), edit.score);
    }
}

TEST(Race, TheMapPutsUpTheBoardFigureAndTheTalkingFigures) {
    Race game;
    const auto boards = game.calls("addRankNpc");
    ASSERT_THAT(boards, SizeIs(1));
    // The arguments follow the position: for a board its direction and name, for a talking figure
    // its yaw, type and actor.
    EXPECT_EQ(boards[0][1].number(), 180);
    EXPECT_EQ(boards[0][2].text(), "g1021.rank.forest");
    const auto figures = game.calls("addSessionNpc");
    ASSERT_THAT(figures, SizeIs(1));
    EXPECT_EQ(figures[0][1].number(), 90);
    EXPECT_EQ(figures[0][2].integer(), 1);
    EXPECT_EQ(figures[0][3].text(), "npc_guide.actor");
    const auto names = game.calls("setNameLang");
    const auto talks = game.calls("setSessionContent");
    ASSERT_THAT(names, SizeIs(1));
    ASSERT_THAT(talks, SizeIs(1));
    EXPECT_EQ(names[0][1].text(), "g1021.npc.guide");
    EXPECT_EQ(talks[0][1].text(), "g1021.npc.guide.talk");
    // Name and talk must go to the same figure.
    EXPECT_EQ(names[0][0].int64(), talks[0][0].int64());
}

TEST(Race, TheClientCannotSprintAndHidesTheSneakControlAndTheMoveState) {
    ClientPlaytest game{"g1021"};
    RoomClient& ann = game.joinWithClient();
    int sprintOff = 0;
    // Counts only the calls that switch sprinting off and passes over other preferences.
    for (const auto& pref : ann.calls("putBoolPrefs"))
        sprintOff += pref[0].text() == "IsCanSprint" && !pref[1].boolean();
    EXPECT_EQ(sprintOff, 1);
    for (const std::string_view name : {"MainControl-sneak", "Main-MoveState"}) {
        SCOPED_TRACE(name);
        // Each control is hidden in two ways: it is made invisible, and its horizontal offset is
        // set to 6000.
        const auto& window = ann.windows()[name];
        EXPECT_FALSE(window.visible);
        EXPECT_EQ(window.x, (host::client::Dim{0, 6000}));
    }
}

TEST(Race, AWaitWithTooFewRacersStartsOverAndMayPrestartInItsNextCycle) {
    Race game;
    const Actor ann = game.join();
    // The wait of 15 seconds runs out with one racer of the two needed.
    game.run(15s);
    EXPECT_THAT(game.calls("sendStartGame"), IsEmpty());
    const auto resets = game.calls("sendResetGame");
    ASSERT_THAT(resets, SizeIs(2));
    EXPECT_EQ(resets[1][0].integer(), 1);
    EXPECT_EQ(game.phase(), "Wait");

    game.join();
    // The new cycle counts from zero, so with a second racer the pre-start is due after 15 - 12 =
    // 3 seconds again.
    game.run(3s);
    EXPECT_THAT(game.calls("sendStartGame"), SizeIs(1));
    game.runUntilPhase("Ready");
    // No further reset came, because this time there were enough racers when the wait ran out.
    EXPECT_THAT(game.calls("sendResetGame"), SizeIs(2));
}

TEST(Race, AShortWaitMayPrestartFromItsFirstTick) {
    struct Case {
        std::string_view waitTime;
        int ticksToReady;
    };
    // The pre-start is due 12 seconds before the end; a wait of no length at all starts at once.
    for (const Case& edit : {Case{"10", 10}, Case{"-1", 1}}) {
        SCOPED_TRACE(edit.waitTime);
        const EditedMap map{"g1021"};
        map.replace("waitTime: 15 ", fmt::format("waitTime: {} ", edit.waitTime));
        Race game{{.map = map.path()}};
        auto [ann, bob] = game.join<2>();
        game.run(1s);
        // The pre-start, and when the countdown begins at once, its own.
        EXPECT_THAT(game.calls("sendStartGame"), SizeIs(edit.ticksToReady == 1 ? 2 : 1));
        if (edit.ticksToReady > 1) {
            // One tick has run already: with a wait of 10, eight more make nine and the room still
            // waits; the tenth starts the countdown.
            game.run(std::chrono::seconds{edit.ticksToReady - 2});
            EXPECT_EQ(game.phase(), "Wait");
            game.run(1s);
        }
        EXPECT_EQ(game.phase(), "Ready");
    }
}

TEST(Race, TheCoursesPotionsAppearEverySpawnTimeAlsoWhileTheRoomWaits) {
    Race game;
    const Actor ann = game.join();
    // The potion's spawn time is 5 seconds: nothing after 4, the first after 5, the second after
    // 10.
    game.run(4s);
    EXPECT_THAT(game.calls("spawnItemInWorld"), IsEmpty());
    game.run(1s);
    const auto spawns = game.calls("spawnItemInWorld");
    ASSERT_THAT(spawns, SizeIs(1));
    EXPECT_EQ(spawns[0][0].integer(), potionItem);
    EXPECT_EQ(spawns[0][1].integer(), 1);
    EXPECT_EQ(spawns[0][2].integer(), 0);
    // The lifetime of 10 that the map gives for this potion.
    EXPECT_EQ(spawns[0][3].integer(), 10);
    EXPECT_EQ(spawns[0][4].vector3(), (Vector3{14, 64, 0}));
    game.run(5s);
    EXPECT_THAT(game.calls("spawnItemInWorld"), SizeIs(2));
    EXPECT_EQ(game.phase(), "Wait");
}

TEST(Race, WhenTheLastRacerLeavesTheRaceTheRoomWaitsAgainWithoutASettlement) {
    Race game;
    auto [ann, bob] = game.join<2>();
    game.toTheStart();
    ann.leave();
    game.settle();
    // Two racers are needed to start a round, but one is enough to keep it going.
    EXPECT_EQ(game.phase(), "Start");
    bob.leave();
    game.settle();
    EXPECT_EQ(game.phase(), "Wait");
    EXPECT_THAT(game.calls("sendGameSettlement"), IsEmpty());
    const auto clock = game.calls("syncGameTimeShowUi");
    ASSERT_FALSE(clock.empty());
    // The last clock message hides the clock and sets it to 0, so the time of the abandoned round
    // does not stay on show.
    EXPECT_FALSE(clock.back()[1].boolean());
    EXPECT_EQ(clock.back()[2].integer(), 0);
    // The new wait admits players again.
    EXPECT_TRUE(game.join().isConnected());
}

TEST(Race, OfEqualScoresWhoseScoreRoseEarlierRanksFirst) {
    // Played in both orders, so that the order of joining cannot be what decides the ranks.
    for (const bool annFirst : {true, false}) {
        SCOPED_TRACE(annFirst);
        Race game;
        auto [ann, bob] = game.join<2>();
        game.toTheStart();
        (annFirst ? ann : bob).move(checkpointA);
        // Separates the times at which the two equal scores rose.
        game.run(1s);
        (annFirst ? bob : ann).move(checkpointA);
        game.runUntilPhase("Wait");
        EXPECT_EQ(ann.lastSettlement()["own"]["rank"].integer(), annFirst ? 1 : 2);
        EXPECT_EQ(bob.lastSettlement()["own"]["rank"].integer(), annFirst ? 2 : 1);
        EXPECT_EQ(ann.lastSettlement()["own"]["kills"].integer(), 5);
    }
}

TEST(Race, ARacerWhoseDocumentHasNotComeIsSentOffWhenTheCountdownBegins) {
    Race game;
    const Actor ann = game.join();
    // Lets ann's document arrive before the service stops answering; only bob's request is then
    // held.
    game.settle();
    game.platform.fail("/game/data", standin::WebFault::held());
    const Actor bob = game.join();
    game.runUntilPhase("Ready");
    const auto sentOff = game.calls("sendGameover");
    ASSERT_THAT(sentOff, SizeIs(1));
    EXPECT_EQ(sentOff[0][0].int64(), bob.rakssid().value());
    EXPECT_EQ(sentOff[0][1].integer(), 87);
    // The racer whose document came is taken to the start, although she is now alone.
    EXPECT_EQ(ann.position(), (Vector3{0, 64, 0}));
}

TEST(Race, CheckpointsCountOnlyInCourseOrderAndBeforeATunnelAndPuttingBackHoldsARacerForATick) {
    const EditedMap map{"g1021"};
    // The tunnel's entry lies inside the first checkpoint.
    map.replace("{entry: [34, 63, -2, 36, 66, 2]", "{entry: [9, 63, -1, 9, 66, 1]");
    Race game{{.map = map.path()}};
    auto [ann, bob] = game.join<2>();
    game.runUntilPhase("Ready");
    // The same step is refused and then allowed a tick later: being put in the start area holds a
    // racer until the next tick.
    EXPECT_FALSE(ann.move({1, 64, 1}));
    game.run(1s);
    EXPECT_TRUE(ann.move({1, 64, 1}));
    game.runUntilPhase("Start");
    game.run(1s);

    // The second checkpoint before the first counts for nothing, so no score reaches the store.
    ann.move(checkpointB);
    EXPECT_THAT(game.calls("ZIncrBy"), IsEmpty());
    // This one move meets the checkpoint and the tunnel together: the 5 is counted, and he still
    // ends up at the tunnel's exit.
    ann.move(checkpointA);
    EXPECT_EQ(game.best(Race::histKey(), ann), 5);
    EXPECT_EQ(ann.position(), (Vector3{0, 64, 0}));
    // No tick runs in between, so the next checkpoint counts right after a tunnel: 5 + 7 = 12.
    ann.move(checkpointB);
    EXPECT_EQ(game.best(Race::histKey(), ann), 12);
}

TEST(Race, TheFatalBlockIsTheOneBelowWithEachCoordinateCutTowardZero) {
    struct Case {
        Vector3i lava;
        bool dies;
    };
    // At x = -0.5 he stands on the block at x = 0, not on the one at x = -1.
    for (const Case& edit : {Case{{0, 63, 10}, true}, Case{{-1, 63, 10}, false}}) {
        SCOPED_TRACE(edit.lava.x);
        Race game;
        game.host.world->build(edit.lava, edit.lava, {11});
        auto [ann, bob] = game.join<2>();
        game.toTheStart();
        ann.move({-0.5, 64, 10.5});
        EXPECT_EQ(ann.body().isDead(), edit.dies);
    }
}

TEST(Race, APlayerRefusedDuringARoundIsAdmittedOnceTheRoomWaitsAgain) {
    Race game;
    auto [ann, bob] = game.join<2>();
    game.toTheStart();
    const standin::User cat = game.newUser();
    EXPECT_FALSE(game.join(cat).connection().isPlaying());
    game.runUntilPhase("Wait");
    // The same user comes in now, so the earlier refusal has left nothing behind that keeps him
    // out.
    EXPECT_TRUE(game.join(cat).isConnected());
}

TEST(Race, TheMapIsRefusedWhereItCannotBeRaced) {
    struct Case {
        std::string_view from, to, where;
    };
    // Each edit breaks one rule, and the error must name the place. A dot in a course's name would
    // spoil its board keys: "g1021.hist.for.est" would be read back as "for". The edit of
    // "stages:" leaves an empty list and moves the real entries under an unused name, so the file
    // stays readable.
    const Case cases[] = {
        {"playerMin: 2", "playerMin: 0", "playerMin"},
        {"gameTime: 40", "gameTime: 0", "gameTime"},
        {"  - {id: 1, item: 373, lifeTime: 10}", "  - {id: 1, item: 374, lifeTime: 10}", "miss buff: 374"},
        {"{potion: 1, spawnTime: 5,", "{potion: 2, spawnTime: 5,", "sites[0].potions[0].potion"},
        {"{potion: 1, spawnTime: 5,", "{potion: 1, spawnTime: 0,", "sites[0].potions[0].spawnTime"},
        {"name: forest ", "name: for.est ", "sites[0].name"},
        {"site: forest", "site: desert", "ranks[0].site"},
        {"score: 7,", "score: -7,", "sites[0].stages[1].score"},
        {"    stages:", "    stages: []\n    unused:", "sites[0].stages"},
        {"initRegion: [-3, 63, -3, 3, 66, 3]", "initRegion: [-3, 63, -3, 3, 66]", "sites[0].initRegion"},
        {"speedLevel: 1 ", "speedLevel: fast ", "speedLevel"},
    };
    for (const Case& edit : cases) {
        SCOPED_TRACE(edit.where);
        const EditedMap map{"g1021"};
        map.replace(edit.from, edit.to);
        Playtest game{"g1021", {.map = map.path()}};
        EXPECT_FALSE(game.hasStarted());
        // ElementsAre with one matcher demands exactly one failure, so a single mistake must not
        // set off others.
        EXPECT_THAT(game.takeFailures(), ElementsAre(AllOf(HasSubstr("config.yml:"), HasSubstr(edit.where))));
    }
}

TEST(Race, WholeNumbersAreRoundedDownAndMayBeTexts) {
    const EditedMap map{"g1021"};
    // 2.9 has to become 2, and the quoted "30" has to be read as the number 30.
    map.replace("speedLevel: 1 ", "speedLevel: 2.9 ").replace("waitTime: 15 ", "waitTime: \"30\" ");
    Race game{{.map = map.path()}};
    auto [ann, bob] = game.join<2>();
    // The pre-start goes out 12 seconds before the wait of 30 ends.
    game.run(17s);
    EXPECT_THAT(game.calls("sendStartGame"), SizeIs(0));
    game.run(1s);
    EXPECT_THAT(game.calls("sendStartGame"), SizeIs(1));
    std::vector<int> levels;
    // Both racers' calls stand in the same record, so only ann's are kept.
    for (const auto& call : game.calls("setSpeedAdditionLevel"))
        if (call[0].int64() == ann.rakssid().value()) levels.push_back(call[1].integer());
    EXPECT_THAT(levels, ElementsAre(0, 2));
}

} // namespace
} // namespace gamelayer::g1021
