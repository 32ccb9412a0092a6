#include <algorithm>

#include <fmt/core.h>

#include "engine_base/define/EntityType.h"
#include "engine_base/define/ItemID.h"
#include "engine_base/value/Field.h"
#include "host/server/MonsterApi.h"
#include "host/server/SortedSetApi.h"
#include "standin/platform/GameDataService.h"
#include "standin/platform/SortedSetStore.h"
#include "standin/platform/UserService.h"
#include "standin/server/World.h"
#include "support/ClientPlaytest.h"
#include "support/Matchers.h"
#include "support/Playtest.h"

namespace gamelayer::g1019 {
namespace {

using namespace playtest;
using namespace testing;

// The stand-in's clock starts on Wednesday 2021-06-16 12:00 UTC: week 25, day 167.
constexpr char scoreWeek[] = "g1019.score.week.202125";
constexpr char scoreDay[] = "g1019.score.day.2021167";
constexpr char levelWeek[] = "g1019.level.week.202125";
constexpr char levelAllTime[] = "g1019.level";
// Monday 2021-06-21 and Friday 2021-06-18, 00:00 UTC.
constexpr char weekExpiry[] = "1624233600";
constexpr char dayExpiry[] = "1623974400";
const Vector3 basementPos{0, 64, 12};

/// The wave defence on its own map.
struct Defence : Playtest {
    explicit Defence(RigOptions options = {}) : Playtest("g1019", std::move(options)) {}

    standin::GameDataService& documents() { return platform.service<standin::GameDataService>(); }
    standin::SortedSetStore& store() { return platform.service<standin::SortedSetStore>(); }
    Field stored(const Actor& actor) { return {documents().stored({"g1019", actor.userId(), "1"}), "stored"}; }

    /// A user of whom that record is stored joins.
    Actor joinWith(std::string_view json) {
        const standin::User user = newUser();
        documents().preset({"g1019", user.attr.userId, "1"}, parseJson(json).as_object());
        return join(user);
    }

    std::vector<EntityId> creatures(bool basement) const {
        std::vector<EntityId> found;
        for (const auto& creature : host.world->things(EntityType::CreatureAI))
            if ((creature->getPosition() == basementPos) == basement) found.push_back(creature->hashCode());
        return found;
    }
    std::vector<EntityId> monsters() const { return creatures(false); }
    EntityId basement() const { return creatures(true).at(0); }

    void runUntilMonsters() {
        runUntil([this] { return !monsters().empty(); }, "monsters");
    }

    /// The last panel of that kind that he was sent.
    Field panel(const Actor& actor, std::string_view call) const {
        const auto sent = calls(call);
        for (auto entry = sent.rbegin(); entry != sent.rend(); ++entry)
            if ((*entry)[0].int64() == actor.rakssid().value()) return entry->json(1);
        return {};
    }
};

TEST(WaveDefenceBoards, AtStartTheBoardsExpireAndAskTheStoreForTheirBest) {
    Defence game;
    EXPECT_THAT(game.callTexts({"ZExpireat"}),
                ElementsAre(fmt::format("ZExpireat(\"{}\", \"{}\")", scoreWeek, weekExpiry),
                            fmt::format("ZExpireat(\"{}\", \"{}\")", scoreDay, dayExpiry),
                            fmt::format("ZExpireat(\"{}\", \"{}\")", levelWeek, weekExpiry)));
    EXPECT_THAT(game.callTexts({"ZRange"}), ElementsAre(fmt::format("ZRange(\"{}\", 0, 49)", scoreWeek),
                                                        fmt::format("ZRange(\"{}\", 0, 49)", scoreDay),
                                                        fmt::format("ZRange(\"{}\", 0, 49)", levelWeek),
                                                        fmt::format("ZRange(\"{}\", 0, 49)", levelAllTime)));
    EXPECT_THAT(game.calls("addRankNpc"), SizeIs(2));
}

TEST(WaveDefenceBoards, AReadyPlayerSeesEachBoardOnceWithNamesAndHisOwnPlaces) {
    standin::User eve, max;
    Defence game{{.prepare = [&](Rig& rig) {
        eve = rig.newUser();
        max = rig.newUser();
        auto& users = rig.platform.service<standin::UserService>();
        users.details(eve.attr.userId)["nickName"] = "Eve";
        users.details(max.attr.userId)["nickName"] = "Max";
        auto& store = rig.platform.service<standin::SortedSetStore>();
        store.incrementBy(scoreWeek, eve.attr.userId.text(), 50);
        store.incrementBy(scoreWeek, max.attr.userId.text(), 70);
        store.incrementBy(scoreDay, eve.attr.userId.text(), 20);
    }}};
    const Actor ann = game.join();
    game.settle();

    const auto boards = game.calls("sendRankData");
    ASSERT_THAT(boards, SizeIs(2));
    const Field score = boards[0].json(2);
    EXPECT_EQ(score["title"].text(), "Gold");
    EXPECT_EQ(score["subType"].integer(), 1);
    EXPECT_EQ(score["ranks"]["week"][0]["name"].text(), "Max");
    EXPECT_EQ(score["ranks"]["week"][0]["score"].number(), 70);
    EXPECT_EQ(score["ranks"]["week"][1]["rank"].integer(), 2);
    EXPECT_EQ(score["ranks"]["day"][0]["userId"].int64(), eve.attr.userId.value());
    EXPECT_EQ(score["own"]["week"]["userId"].int64(), ann.userId().value());
    EXPECT_EQ(score["own"]["week"]["score"].number(), 0);
    EXPECT_EQ(score["own"]["day"]["name"].text(), ann.name());
    // An empty list still counts as there.
    EXPECT_THAT(boards[1].json(2)["ranks"]["day"].items(), IsEmpty());

    // The same lists again: his own places are asked again, and the boards are not sent twice.
    const std::size_t asked = game.calls("ZScore").size();
    const std::string week = fmt::format("{}:70#{}:50", max.attr.userId.text(), eve.attr.userId.text());
    game.raise<host::ZRangeFromRedisDBEvent>(std::string_view{scoreWeek}, std::string_view{week});
    game.raise<host::ZRangeFromRedisDBEvent>(std::string_view{scoreDay},
                                             std::string_view{eve.attr.userId.text() + ":20"});
    game.settle();
    EXPECT_THAT(game.calls("ZScore"), SizeIs(asked + 2));
    EXPECT_THAT(game.calls("sendRankData"), SizeIs(2));
}

TEST(WaveDefenceBoards, ScoresAreAddedEveryThirtySecondsAndShownAfterTheNextRefresh) {
    Defence game;
    const Actor ann = game.join();
    game.runUntilMonsters();
    while (!game.monsters().empty() && game.stored(ann)["money"].numberOr(0) == 0 && ann.body().getCurrency() == 0)
        ann.attackCreature(game.monsters().front());
    const double gold = ann.body().getCurrency();
    ASSERT_GT(gold, 0);
    game.run(30s);

    EXPECT_EQ(game.store().score(scoreWeek, ann.userId().text()), gold);
    EXPECT_EQ(game.store().score(scoreDay, ann.userId().text()), gold);
    game.run(10min);
    const Field board = game.calls("sendRankData").back().json(2);
    EXPECT_EQ(board["ranks"]["week"][0]["userId"].int64(), ann.userId().value());
    EXPECT_EQ(board["own"]["day"]["rank"].integer(), 1);
}

TEST(WaveDefence, ANewcomerAndAReturningDefenderAreSetUpFromTheirRecords) {
    Defence game;
    const Actor ann = game.join();
    const Actor bob = game.joinWith(
        R"({"money": 45, "level": 2, "exp": 10, "equipment": {"helmet": 1, "plate": 0, "legs": 0, "boots": 0},
            "arms": [2, 3], "isGoldAddition": false, "isExpAddition": true, "isSpeedAddition": true})");
    game.settle();

    EXPECT_EQ(ann.body().getCurrency(), 0);
    EXPECT_EQ(ann.itemCount(2001), 1);
    EXPECT_EQ(ann.itemCount(2002), 0);
    EXPECT_EQ(bob.body().getCurrency(), 45);
    EXPECT_EQ(bob.itemCount(2002), 1);
    EXPECT_EQ(bob.itemCount(2001), 0);
    // Both stand in the lobby.
    EXPECT_EQ(ann.position(), (Vector3{0, 64.5, 0}));

    const Field arms = game.panel(bob, "changeSwitchableProps");
    ASSERT_THAT(arms["props"].items(), SizeIs(3));
    EXPECT_EQ(arms["props"][0]["status"].integer(), 2);
    EXPECT_EQ(arms["props"][1]["status"].integer(), 3);
    EXPECT_EQ(arms["props"][2]["status"].integer(), 1);
    EXPECT_EQ(arms["props"][2]["desc"].text(), "prop.attack.value=14&prop.range.value=12&prop.speed.value=1");
    EXPECT_EQ(game.panel(ann, "changeSwitchableProps")["props"][2]["status"].integer(), 0);

    const Field armour = game.panel(bob, "changeUpgradeProps");
    ASSERT_THAT(armour["props"].items(), SizeIs(4));
    EXPECT_EQ(armour["props"][0]["id"].integer(), 2);
    EXPECT_EQ(armour["props"][0]["value"].number(), 2);
    EXPECT_EQ(armour["props"][0]["nextValue"].number(), 3);
    EXPECT_EQ(armour["props"][0]["price"].number(), 60);
    // A part at its last level.
    EXPECT_EQ(armour["props"][1]["price"].number(), -1);
    EXPECT_EQ(armour["props"][1]["nextValue"].number(), armour["props"][1]["value"].number());

    // Level 2: growth 1.2; the helmet of level 1 and the three parts of level 0 add 6 health.
    EXPECT_EQ(bob.body().getMaxHealth(), 20 * 1.2 + 6);
    EXPECT_THAT(game.callTexts({"addEffect"}), Contains(HasSubstr("1, 2592000, 1")));
    EXPECT_THAT(game.calls("sendRankData"), SizeIs(4));
}

TEST(WaveDefence, ALevelCountsDownThenSendsBatchesAgainstTheBasement) {
    Defence game;
    game.join<2>();
    game.runUntilPhase("Running");
    const std::int64_t start = game.scheduler.milliseconds();
    EXPECT_THAT(game.callTexts({"updateMonsterInfo"}), ElementsAre("updateMonsterInfo(1, 4, 9)"));
    EXPECT_THAT(game.callTexts({"syncGameTimeShowUi"}), ElementsAre("syncGameTimeShowUi(0, true, 90)"));
    EXPECT_THAT(game.creatures(true), SizeIs(1));
    game.runUntilMonsters();
    // The countdown of 3 takes four ticks; the batch comes when 4 seconds of the level have passed.
    EXPECT_EQ(game.scheduler.milliseconds() - start, 4000);
    EXPECT_THAT(game.messages({20062, "gamePrepareTimeHint"}), SizeIs(3));
    game.run(40s);
    // Four zombies in all, never more.
    EXPECT_EQ(game.calls("addCreature").size(), 1 + 4);
}

} // namespace
} // namespace gamelayer::g1019
