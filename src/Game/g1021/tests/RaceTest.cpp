#include <fmt/core.h>

#include "engine_base/util/DateUtil.h"
#include "engine_base/value/Field.h"
#include "host/server/DroppedItems.h"
#include "standin/platform/GameDataService.h"
#include "standin/platform/SettlementService.h"
#include "standin/platform/SortedSetStore.h"
#include "support/EditedMap.h"
#include "support/MatchChecks.h"
#include "support/Matchers.h"
#include "support/Playtest.h"

namespace gamelayer::g1021 {
namespace {

using namespace playtest;
using namespace testing;
using test::EditedMap;

constexpr int feather = 288;
constexpr int potionItem = 373;
constexpr Vector3 checkpointA{9, 64, 0};
constexpr Vector3 checkpointB{19, 64, 0};
constexpr Vector3 checkpointC{29, 64, 0};
constexpr Vector3 tunnelEntry{35, 64, 0};
/// Over the lava, which lies left of the middle between B and C.
constexpr Vector3 overLava{23, 64, -2};

/// The race on its own map: one course "forest" of checkpoints worth 5, 7 and 3, one board, one shop good.
struct Race : Playtest {
    explicit Race(RigOptions options = {}) : Playtest("g1021", std::move(options)) {}

    standin::GameDataService& documents() { return platform.service<standin::GameDataService>(); }
    standin::SortedSetStore& store() { return platform.service<standin::SortedSetStore>(); }
    Value stored(const Actor& actor) { return documents().stored({"g1021", actor.userId(), "1"}); }
    std::string weekKey() { return "g1021.week.forest." + DateUtil::getYearWeek(room().clock()); }
    static std::string histKey() { return "g1021.hist.forest"; }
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
    EXPECT_FALSE(ann.move({0, 64, 6}));
    EXPECT_TRUE(ann.move({1, 64, 1}));
    EXPECT_TRUE(ann.move(VectorUtil::ZERO));
    const Actor late = game.join();
    EXPECT_FALSE(late.isConnected());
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
    EXPECT_EQ(own["kills"].integer(), 20);
    EXPECT_EQ(own["points"]["7"].integer(), 4);
    EXPECT_EQ(own["gold"].number(), 15);
    EXPECT_EQ(bob.lastSettlement()["own"]["rank"].integer(), 2);
    EXPECT_EQ(ann.position(), (Vector3{0, 64, -6}));
}

TEST(Race, DISABLED_ARacerKeepsHisBoughtItemsThroughDeathAndInHisDocument) {
    Race game;
    auto [ann, bob] = game.join<2>();
    game.toTheStart();
    ann.body().give({.id = feather, .meta = 0, .num = 5});
    ann.move(checkpointA);
    ann.move(checkpointB);
    ann.move(overLava);
    EXPECT_TRUE(ann.body().isDead());

    game.run(4s);
    EXPECT_FALSE(ann.body().isDead());
    EXPECT_EQ(ann.itemCount(feather), 5);
    EXPECT_EQ(ann.position(), checkpointB);

    ann.leave();
    game.settle();
    EXPECT_THAT(game.stored(ann), test::IsJson(fmt::format(R"({{"score_record": {{"{}": 12, "{}": 12}},
        "items": [[288, 5]]}})",
                                                           Race::histKey(), game.weekKey())));
    EXPECT_EQ(test::reportOf(game, ann).integral, 12);
    EXPECT_EQ(test::reportOf(game, ann).type, 1);
}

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
    EXPECT_EQ(ann.itemCount(feather), 3);
}

TEST(Race, PotionsGiveTheirEffectAndLeaveNothingAndPickupsAreTakenBack) {
    Race game;
    const Actor ann = game.join();
    for (const int item : {potionItem, feather}) {
        ann.body().give({.id = item, .meta = 0, .num = 1});
        ann.raise<host::PlayerPickupItemEndEvent>(item, 1);
        game.settle();
        EXPECT_EQ(ann.itemCount(item), 0);
    }
    EXPECT_THAT(game.callTexts({"addEffect"}), ElementsAre(HasSubstr("1, 5, 1")));
}

TEST(Race, FallsDoNotHurtAndNobodyHurtsAnother) {
    Race game;
    auto [ann, bob] = game.join<2>();
    EXPECT_FALSE(ann.suffer(5, "fall"));
    EXPECT_TRUE(ann.suffer(5, "outOfWorld"));
    EXPECT_FALSE(ann.hit(bob, 5));
}

TEST(Race, ARoundWhoseRacerLeftBeforeHisRewardCameStillEnds) {
    Race game;
    auto [ann, bob] = game.join<2>();
    game.toTheStart();
    game.platform.fail("settlement/golds", standin::WebFault::held(), 2);
    game.runUntilPhase("Close");
    bob.leave();
    game.settle();
    game.platform.recover();
    game.settle();
    EXPECT_EQ(game.phase(), "Wait");
    EXPECT_EQ(ann.lastSettlement()["players"].size(), 1);
}

TEST(Race, AFailedRewardShowsNoGoldOfAnEarlierRound) {
    Race game;
    auto [ann, bob] = game.join<2>();
    game.runUntilPhase("Wait");
    game.toTheStart();
    game.runUntilPhase("Wait");
    EXPECT_EQ(ann.lastSettlement()["own"]["gold"].number(), 10);
    game.toTheStart();
    game.platform.fail("settlement/golds", standin::WebFault::code(2), 2);
    game.runUntilPhase("Wait");
    EXPECT_EQ(ann.lastSettlement()["own"]["gold"].number(), 0);
}

TEST(Race, ABoardShowsBothListsWithNamesAndTheRacersOwnEntries) {
    Race game{{.prepare = [](Rig& rig) {
        auto& store = rig.platform.service<standin::SortedSetStore>();
        store.incrementBy("g1021.hist.forest", "7", 30);
        store.incrementBy("g1021.hist.forest", "9", 25);
    }}};
    const Actor ann = game.join();
    game.settle();
    const auto sent = game.calls("sendRankData");
    ASSERT_THAT(sent, SizeIs(1));
    const Field data = sent.back().json(2);
    EXPECT_EQ(data["title"].text(), "g1021.rank.forest");
    EXPECT_EQ(data["ranks"]["day"][0]["userId"].integer(), 7);
    EXPECT_EQ(data["ranks"]["day"][0]["score"].number(), 30);
    EXPECT_EQ(data["ranks"]["day"][1]["rank"].integer(), 2);
    EXPECT_EQ(data["ranks"]["week"].size(), 0);
    EXPECT_EQ(data["own"]["day"]["userId"].int64(), ann.userId().value());
}

TEST(Race, DISABLED_TheStoreIsBroughtBackToTheRecordedBest) {
    struct Case {
        double inStore;
        double expected;
    };
    for (const Case& edit : {Case{15, 20}, Case{25, 20}, Case{0, 20}}) {
        Race game{{.prepare = [&](Rig& rig) {
            if (edit.inStore != 0)
                rig.platform.service<standin::SortedSetStore>().incrementBy("g1021.hist.forest", "1001", edit.inStore);
        }}};
        const standin::User user = game.newUser();
        game.documents().preset({"g1021", user.attr.userId, "1"},
                                parseJson(R"({"score_record": {"g1021.hist.forest": 20}})").as_object());
        const Actor ann = game.join(user);
        game.settle();
        EXPECT_EQ(game.best(Race::histKey(), ann), edit.expected);
    }
}

TEST(Race, TheMapIsRefusedWhereItCannotBeRaced) {
    struct Case {
        std::string_view from, to, where;
    };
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
        EXPECT_THAT(game.takeFailures(), ElementsAre(AllOf(HasSubstr("config.yml:"), HasSubstr(edit.where))));
    }
}

TEST(Race, DISABLED_WholeNumbersAreRoundedDownAndMayBeTexts) {
    const EditedMap map{"g1021"};
    map.replace("speedLevel: 1 ", "speedLevel: 2.9 ").replace("waitTime: 15 ", "waitTime: \"30\" ");
    Race game{{.map = map.path()}};
    game.join<2>();
    game.run(17s);
    EXPECT_THAT(game.calls("sendStartGame"), SizeIs(0));
    game.run(1s);
    EXPECT_THAT(game.calls("sendStartGame"), SizeIs(1));
    EXPECT_THAT(game.callTexts({"setSpeedAddition"}), Contains(HasSubstr("2")));
}

} // namespace
} // namespace gamelayer::g1021
