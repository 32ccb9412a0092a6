/*
 * Plays matches of mode g1019 against a simulated host, clock and platform, and checks the calls
 * the host received, the requests sent out and the records and scores left in the stores. Most
 * tests build one rig, let actors join, drive the clock with run, settle or runUntil, and then
 * read the recorded calls back. Settings go in when the rig is built, because the mode starts
 * during construction; a map is therefore edited beforehand. The board constants hold only for the
 * date on which the simulated clock starts. One last test runs a real client plugin instead and
 * looks at its switches and windows.
 */
#include <algorithm>

#include <fmt/core.h>

#include "engine_base/define/EntityType.h"
#include "engine_base/define/ItemID.h"
#include "engine_base/value/Field.h"
#include "host/server/MonsterApi.h"
#include "host/server/RespawnShopApi.h"
#include "host/server/SortedSetApi.h"
#include "standin/platform/GameDataService.h"
#include "standin/platform/SortedSetStore.h"
#include "standin/platform/UserService.h"
#include "standin/server/World.h"
#include "support/ClientPlaytest.h"
#include "support/EditedMap.h"
#include "support/Matchers.h"
#include "support/Playtest.h"

namespace gamelayer::g1019 {
namespace {

using namespace playtest;
using namespace test;
using namespace testing;

// The stand-in's clock starts on Wednesday 2021-06-16 12:00 UTC: week 25, day 167.
constexpr char scoreWeek[] = "g1019.score.week.202125";
constexpr char scoreDay[] = "g1019.score.day.2021167";
constexpr char levelWeek[] = "g1019.level.week.202125";
// This key names no period, and it is the one board without an expiry: the start test finds four
// lists read but only three given an end.
constexpr char levelAllTime[] = "g1019.level";
// Monday 2021-06-21 and Friday 2021-06-18, 00:00 UTC.
constexpr char weekExpiry[] = "1624233600";
// The key of Wednesday the 16th lives until Friday 00:00, a full day after its own day has ended,
// while the weekly keys go at the midnight that ends Sunday. Both are texts because the host call
// takes them quoted.
constexpr char dayExpiry[] = "1623974400";
// Has to equal the spot where the map puts the basement, since creatures() tells it from the
// monsters by exact comparison with this point.
const Vector3 basementPos{0, 64, 12};

/// The wave defence on its own map.
struct Defence : Playtest {
    // The options must be complete here. When the constructor returns the mode has already
    // started, or refused to, so a map path or a prepare step cannot be supplied later.
    explicit Defence(RigOptions options = {}) : Playtest("g1019", std::move(options)) {}

    standin::GameDataService& documents() { return platform.service<standin::GameDataService>(); }
    standin::SortedSetStore& store() { return platform.service<standin::SortedSetStore>(); }
    // Uses the same three-part key under which joinWith presets a record, so what a test put in
    // and what the mode saved are read from one place.
    Field stored(const Actor& actor) { return {documents().stored({"g1019", actor.userId(), "1"}), "stored"}; }

    /// A user of whom that record is stored joins.
    Actor joinWith(std::string_view json) {
        // The user comes first because the key needs his id, and the record is preset before the
        // join because the mode sets the player up from it. The text has to be a JSON object at
        // its top.
        const standin::User user = newUser();
        documents().preset({"g1019", user.attr.userId, "1"}, parseJson(json).as_object());
        return join(user);
    }

    /// What the host was told, as texts, from the n-th such call on.
    std::vector<std::string> texts(std::string_view call, std::size_t from = 0) const {
        // Kept in a local so that both iterators below come from the same vector.
        const auto all = callTexts({std::string{call}});
        // The clamp keeps the first iterator inside the vector: with 3 texts and from = 5 the
        // result is empty instead of a read past the end.
        return {all.begin() + static_cast<long>(std::min(from, all.size())), all.end()};
    }

    // Comparing the two booleans serves both uses: true keeps what stands exactly on the
    // basement's point, false keeps what stands elsewhere.
    std::vector<EntityId> creatures(bool basement) const {
        std::vector<EntityId> found;
        for (const auto& creature : host.world->things(EntityType::CreatureAI))
            if ((creature->getPosition() == basementPos) == basement) found.push_back(creature->hashCode());
        return found;
    }
    std::vector<EntityId> monsters() const { return creatures(false); }
    // Looks the id up in a fresh list, so it may be asked about a monster that is already gone.
    // The list is held in a local because find's result has to be compared with the end of that
    // same list.
    bool alive(EntityId monster) const {
        const auto living = monsters();
        return std::ranges::find(living, monster) != living.end();
    }
    // at() throws when no basement stands, so this is for a running match. A test that lets the
    // basement fall takes the id beforehand.
    EntityId basement() const { return creatures(true).at(0); }

    // Waits for a monster to be present, not for a new batch: one left over from an earlier batch
    // satisfies it too.
    void runUntilMonsters() {
        runUntil([this] { return !monsters().empty(); }, "monsters");
    }

    /// The last panel of that kind that he was sent.
    Field panel(const Actor& actor, std::string_view call) const {
        // Argument 0 is the receiver and argument 1 the panel as JSON. Searching backwards finds a
        // panel refreshed by a purchase before the one sent at the join.
        const auto sent = calls(call);
        for (auto entry = sent.rbegin(); entry != sent.rend(); ++entry)
            if ((*entry)[0].int64() == actor.rakssid().value()) return entry->json(1);
        // Reached when he was sent no such panel; one sent to somebody else is not returned in its
        // place.
        return {};
    }
};

TEST(WaveDefenceBoards, AtStartTheBoardsExpireAndAskTheStoreForTheirBest) {
    // Nobody joins and the clock is not driven, so the calls checked below belong to the start
    // itself.
    Defence game;
    EXPECT_THAT(game.callTexts({"ZExpireat"}),
                ElementsAre(fmt::format("ZExpireat(\"{}\", \"{}\")", scoreWeek, weekExpiry),
                            fmt::format("ZExpireat(\"{}\", \"{}\")", scoreDay, dayExpiry),
                            fmt::format("ZExpireat(\"{}\", \"{}\")", levelWeek, weekExpiry)));
    // Both ends count in a Redis range, so 0 to 49 asks for up to 50 places.
    EXPECT_THAT(game.callTexts({"ZRange"}), ElementsAre(fmt::format("ZRange(\"{}\", 0, 49)", scoreWeek),
                                                        fmt::format("ZRange(\"{}\", 0, 49)", scoreDay),
                                                        fmt::format("ZRange(\"{}\", 0, 49)", levelWeek),
                                                        fmt::format("ZRange(\"{}\", 0, 49)", levelAllTime)));
    EXPECT_THAT(game.calls("addRankNpc"), SizeIs(2));
}

TEST(WaveDefenceBoards, AReadyPlayerSeesEachBoardOnceWithNamesAndHisOwnPlaces) {
    // Declared before the rig because prepare fills them by reference and the expectations below
    // need their ids. They never join, so their names can only come from the user service.
    standin::User eve, max;
    Defence game{{.prepare = [&](Rig& rig) {
        eve = rig.newUser();
        max = rig.newUser();
        auto& users = rig.platform.service<standin::UserService>();
        users.details(eve.attr.userId)["nickName"] = "Eve";
        users.details(max.attr.userId)["nickName"] = "Max";
        auto& store = rig.platform.service<standin::SortedSetStore>();
        // Eve is stored first with the lower score, so finding Max on top shows that the order
        // comes from the scores and not from the order of insertion.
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
    // Ranks count from 1 while the list counts from 0, so entry 1 carries rank 2.
    EXPECT_EQ(score["ranks"]["week"][1]["rank"].integer(), 2);
    EXPECT_EQ(score["ranks"]["day"][0]["userId"].int64(), eve.attr.userId.value());
    EXPECT_EQ(score["own"]["week"]["userId"].int64(), ann.userId().value());
    // The store has no entry for ann, and that is shown as a score of 0 under her own id.
    EXPECT_EQ(score["own"]["week"]["score"].number(), 0);
    EXPECT_EQ(score["own"]["day"]["name"].text(), ann.name());
    // An empty list still counts as there.
    EXPECT_THAT(boards[1].json(2)["ranks"]["day"].items(), IsEmpty());

    // The same lists again: his own places are asked again, and the boards are not sent twice.
    const std::size_t asked = game.calls("ZScore").size();
    // Builds the answer in the host's form: member and score joined by a colon, entries joined by
    // #, the best first.
    const std::string week = fmt::format("{}:70#{}:50", max.attr.userId.text(), eve.attr.userId.text());
    game.raise<host::ZRangeFromRedisDBEvent>(std::string_view{scoreWeek}, std::string_view{week});
    game.raise<host::ZRangeFromRedisDBEvent>(std::string_view{scoreDay},
                                             std::string_view{eve.attr.userId.text() + ":20"});
    game.settle();
    // Two lists came in and one player is present, so exactly two more scores are asked for.
    EXPECT_THAT(game.calls("ZScore"), SizeIs(asked + 2));
    EXPECT_THAT(game.calls("sendRankData"), SizeIs(2));
}

TEST(WaveDefenceBoards, ScoresAreAddedEveryThirtySecondsAndShownAfterTheNextRefresh) {
    Defence game;
    const Actor ann = game.join();
    game.runUntilMonsters();
    // A newcomer's hit takes 9.009 of a zombie's 11 health, so the second one kills and pays. The
    // check for an empty list comes first in the condition because front() needs a monster.
    while (!game.monsters().empty() && game.stored(ann)["money"].numberOr(0) == 0 && ann.body().getCurrency() == 0)
        ann.attackCreature(game.monsters().front());
    const double gold = ann.body().getCurrency();
    // Without gold the comparisons with the store would prove nothing, so the test stops here.
    ASSERT_GT(gold, 0);
    game.run(30s);

    EXPECT_EQ(game.store().score(scoreWeek, ann.userId().text()), gold);
    EXPECT_EQ(game.store().score(scoreDay, ann.userId().text()), gold);
    game.run(10min);
    // The newest call is the one to read: the boards sent at her join were built from lists
    // without scores.
    const Field board = game.calls("sendRankData").back().json(2);
    EXPECT_EQ(board["ranks"]["week"][0]["userId"].int64(), ann.userId().value());
    EXPECT_EQ(board["own"]["day"]["rank"].integer(), 1);
}

TEST(WaveDefence, ANewcomerAndAReturningDefenderAreSetUpFromTheirRecords) {
    Defence game;
    const Actor ann = game.join();
    // The arms are states by position: 2 is a gun he owns and 3 the one in his hand. He therefore
    // comes in with 2002 and without 2001, while ann as a newcomer holds 2001.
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
    // His record has only two entries. The third gun reads 1, open to buying, because the second
    // is already his; for ann, who has just the first, it reads 0, out of reach.
    EXPECT_EQ(arms["props"][2]["status"].integer(), 1);
    EXPECT_EQ(arms["props"][2]["desc"].text(), "prop.attack.value=14&prop.range.value=12&prop.speed.value=1");
    EXPECT_EQ(game.panel(ann, "changeSwitchableProps")["props"][2]["status"].integer(), 0);

    const Field armour = game.panel(bob, "changeUpgradeProps");
    ASSERT_THAT(armour["props"].items(), SizeIs(4));
    // The id is that of the level he has, not of the one he would buy: the helmet is 1 at level 0,
    // 2 at level 1 and 3 at level 2, and a purchase names the same id.
    EXPECT_EQ(armour["props"][0]["id"].integer(), 2);
    EXPECT_EQ(armour["props"][0]["value"].number(), 2);
    EXPECT_EQ(armour["props"][0]["nextValue"].number(), 3);
    EXPECT_EQ(armour["props"][0]["price"].number(), 60);
    // A part at its last level.
    EXPECT_EQ(armour["props"][1]["price"].number(), -1);
    // At the last level the next value repeats the present one, and the price of -1 marks that
    // nothing more can be bought.
    EXPECT_EQ(armour["props"][1]["nextValue"].number(), armour["props"][1]["value"].number());

    // Level 2: growth 1.2; the helmet of level 1 and the three parts of level 0 add 6 health.
    EXPECT_EQ(bob.body().getMaxHealth(), 20 * 1.2 + 6);
    EXPECT_THAT(game.callTexts({"addEffect"}), Contains(HasSubstr("1, 2592000, 1")));
    // Two players with two boards each.
    EXPECT_THAT(game.calls("sendRankData"), SizeIs(4));
}

TEST(WaveDefence, ALevelCountsDownThenSendsBatchesAgainstTheBasement) {
    Defence game;
    game.join<2>();
    game.runUntilPhase("Running");
    const std::int64_t start = game.scheduler.milliseconds();
    // The first number is the level and the second the monsters still to be killed; after one kill
    // the second becomes 3.
    EXPECT_THAT(game.callTexts({"updateMonsterInfo"}), ElementsAre("updateMonsterInfo(1, 4, 9)"));
    EXPECT_THAT(game.callTexts({"syncGameTimeShowUi"}), ElementsAre("syncGameTimeShowUi(0, true, 90)"));
    EXPECT_THAT(game.creatures(true), SizeIs(1));
    game.runUntilMonsters();
    // The countdown of 3 takes four ticks; the batch comes when 4 seconds of the level have passed.
    EXPECT_EQ(game.scheduler.milliseconds() - start, 4000);
    EXPECT_THAT(game.messages({20062, "gamePrepareTimeHint"}), SizeIs(3));
    // The map spreads a level over 3 batches, 4 seconds apart, so 40 seconds leave time for
    // several more that must not come.
    game.run(40s);
    // Four zombies in all, never more.
    EXPECT_EQ(game.calls("addCreature").size(), 1 + 4);
}

TEST(WaveDefence, DefendersShareAMonsterByTheirDamageAndTheKillerHasMore) {
    Defence game;
    auto [ann, bob] = game.join<2>();
    game.runUntilMonsters();
    const EntityId zombie = game.monsters().front();
    // Attack 10 against defence 1.1 takes 9.009 of the zombie's 11; the killing hit only the 1.991 left.
    ann.attackCreature(zombie);
    // A hit takes attack² / (attack + defence), here 100 / 11.1 = 9.009. Bob's would take as much
    // again, but his share counts only the health that was left.
    bob.attackCreature(zombie);
    EXPECT_THAT(game.monsters(), Not(Contains(zombie)));
    EXPECT_THAT(game.callTexts({"killCreature"}), ElementsAre(fmt::format("killCreature({})", zombie.value())));
    // Gold 6 and experience 20 by shares of 9.009 / 11 and 1.991 / 11, and a fifth of the experience more for bob.
    EXPECT_EQ(ann.body().getCurrency(), 4);
    // Gold is paid in whole pieces: 6 * 9.009 / 11 = 4.91 gives ann 4, and 6 * 1.991 / 11 = 1.09
    // gives bob 1, so one of the six goes to nobody.
    EXPECT_EQ(bob.body().getCurrency(), 1);
    const auto bars = game.calls("updateExp");
    // Of the 20 experience 16 are shared by damage, which is 13.104 for ann and 2.896 for bob; the
    // killer's 4 bring him to 6.896. Ann's bar is sent before bob's, hence the last two calls. The
    // tolerance covers the rounded literals.
    EXPECT_NEAR(bars[bars.size() - 2][2].number(), 20 * 0.8 * 9.009009 / 11, 1e-3);
    EXPECT_NEAR(bars.back()[2].number(), 20 * 0.8 * 1.990991 / 11 + 4, 1e-3);
    EXPECT_THAT(game.callTexts({"updateMonsterInfo"}), Contains("updateMonsterInfo(1, 3, 9)"));

    // A hit of type 0 does not count.
    game.runUntilMonsters();
    const EntityId next = game.monsters().front();
    EXPECT_FALSE(ann.attackCreature(next, 0));
    EXPECT_TRUE(ann.attackCreature(next));
}

TEST(WaveDefence, PurchasesSpendTheRecordsGoldAndABoostIsBoughtOnce) {
    Defence game;
    // With neither equipment nor arms in the record he is given the pistol. A record that has
    // equipment but no arms leaves him without a gun, as the test of that case shows.
    const Actor bob = game.joinWith(R"({"money": 200, "level": 0})");
    game.settle();
    // The helmet's first upgrade costs 20, which leaves 180.
    bob.buyUpgradeProp(1);
    EXPECT_EQ(bob.body().getCurrency(), 180);
    EXPECT_EQ(game.panel(bob, "changeUpgradeProps")["props"][0]["level"].integer(), 1);
    EXPECT_THAT(game.callTexts({"equipArmor"}), Contains(HasSubstr("302")));

    // Level 3 is out of reach before level 2; buying level 2 puts it in his hand.
    bob.buySwitchableProp(13);
    EXPECT_EQ(bob.body().getCurrency(), 180);
    bob.buySwitchableProp(12);
    EXPECT_EQ(bob.body().getCurrency(), 150);
    // Only the gun in his hand is in his inventory. The pistol stays his in the record and comes
    // back when he chooses it.
    EXPECT_EQ(bob.itemCount(2002), 1);
    EXPECT_EQ(bob.itemCount(2001), 0);
    EXPECT_EQ(game.panel(bob, "changeSwitchableProps")["props"][1]["status"].integer(), 3);
    // Back to the pistol, which he owns: nothing is charged.
    bob.buySwitchableProp(11);
    EXPECT_EQ(bob.itemCount(2001), 1);
    EXPECT_EQ(bob.body().getCurrency(), 150);

    const Actor::Purchase boost = bob.buyGoods(1, ItemID::PROP_GOLD);
    EXPECT_TRUE(boost.isAllowed);
    // Allowed but not handed over: the mode applies the boost itself and tells the host to add no
    // goods. That is why no item turns up and the player is told by notifyGetItem.
    EXPECT_FALSE(boost.isAddGoods);
    EXPECT_EQ(bob.itemCount(ItemID::PROP_GOLD), 0);
    EXPECT_THAT(game.callTexts({"notifyGetItem"}),
                ElementsAre(fmt::format("notifyGetItem({}, 502, 0, 1)", bob.rakssid().value())));
    const Actor::Purchase again = bob.buyGoods(1, ItemID::PROP_GOLD);
    EXPECT_FALSE(again.isAllowed);
    EXPECT_EQ(again.message.number, 20058);
    // Other goods are the host's to hand over.
    EXPECT_TRUE(bob.buyGoods(1, 297).isAllowed);

    // Leaving is what gets the record saved, and settle lets the save reach the store before it is
    // read.
    bob.leave();
    game.settle();
    const Field record = game.stored(bob);
    EXPECT_EQ(record["money"].number(), 150);
    EXPECT_EQ(record["equipment"]["helmet"].integer(), 1);
    // By position: the pistol was chosen last and is in his hand, the second gun is merely owned.
    EXPECT_THAT(record["arms"].value(), test::IsJson("[3, 2]"));
    EXPECT_TRUE(record["isGoldAddition"].boolean());
    EXPECT_FALSE(record["isExpAddition"].boolean());
}

TEST(WaveDefence, ADeadDefenderIsOfferedTheFirstRespawnAndComesBackEquipped) {
    Defence game;
    const Actor ann = game.joinWith(R"({"money": 0, "level": 1, "equipment": {"helmet": 2}, "arms": [2, 3]})");
    game.runUntilPhase("Running");
    const Vector3 entry{5, 64.5, 5};
    // The phase change has moved her from the lobby to the scene's entry, and the respawn below
    // must bring her back to this point and not to the lobby.
    EXPECT_EQ(ann.position(), entry);
    // Players hurt nobody; only the monsters do.
    EXPECT_FALSE(ann.suffer(5, "fall"));
    ann.die();
    EXPECT_THAT(game.messages({20063, "autoRespawnHint"}), SizeIs(1));
    EXPECT_THAT(game.callTexts({"showBuyRespawn"}),
                ElementsAre(fmt::format("showBuyRespawn({}, 0)", ann.rakssid().value())));
    // Asking from the watching view repeats the offer, so the host is told a second time.
    ann.raise<host::PlayerWatchRespawnEvent>();
    EXPECT_THAT(game.calls("showBuyRespawn"), SizeIs(2));
    ann.buyRespawn();
    game.run(2s);
    ASSERT_FALSE(ann.body().isDead());
    EXPECT_EQ(ann.position(), entry);
    EXPECT_EQ(ann.itemCount(2002), 1);
    EXPECT_THAT(game.callTexts({"equipArmor"}), Contains(HasSubstr("306")));
}

TEST(WaveDefence, ClearingTheLastLevelWinsSettlesAndResetsToTheLobby) {
    Defence game;
    auto [ann, bob] = game.join<2>();
    game.runUntilMonsters();
    game.runUntil(
        [&] {
            // The wait does the fighting: a check hits the first monster once, and always by ann.
            // Bob never attacks, so his gold below comes from the cleared levels and he ranks
            // second.
            if (!game.monsters().empty()) ann.attackCreature(game.monsters().front());
            return game.phase() == "GameOver";
        },
        "the match's end", 3min);
    EXPECT_THAT(game.messages({20056, "gameWin"}), SizeIs(1));
    // Both were added at the start; the end of a match adds none.
    EXPECT_THAT(game.calls("addRankNpc"), SizeIs(2));
    game.run(1s);
    for (const Actor* actor : {&ann, &bob}) {
        const Field settlement = actor->lastSettlement();
        EXPECT_EQ(settlement["own"]["isWin"].integer(), 1);
        EXPECT_EQ(settlement["players"][0]["name"].text(), ann.name());
        EXPECT_EQ(settlement["players"][1]["rank"].integer(), 2);
        EXPECT_GT(settlement["players"][0]["kills"].integer(), 0);
    }
    // Both cleared levels paid both players in the scene: 20 and 40 gold.
    EXPECT_GE(bob.body().getCurrency(), 60);
    game.runUntilPhase("Waiting");
    EXPECT_EQ(ann.position(), (Vector3{0, 64.5, 0}));
    EXPECT_THAT(game.messages({29, "msgGameResetHint"}), SizeIs(1));
    EXPECT_THAT(game.calls("updateRealTimeRankInfo"), SizeIs(Ge(2U)));
    const Field live = game.calls("updateRealTimeRankInfo").back().json(1);
    // Here column_2 is the name and column_1 the place, written as text.
    EXPECT_EQ(live["ranks"][0]["column_2"].text(), ann.name());
    EXPECT_EQ(live["ranks"][0]["column_1"].text(), "1");
}

TEST(WaveDefence, ABasementThatFallsLosesTheMatchAndTheServerStaysOpen) {
    Defence game;
    const Actor ann = game.join();
    game.runUntilMonsters();
    // Taken now because basement() finds nothing once it has fallen, and the id is still needed to
    // check the kill.
    const EntityId basement = game.basement();
    const EntityId zombie = game.monsters().front();
    // A zombie of level 1 deals 4.4² / (4.4 + 2) = 3.025 to the basement's 100.
    for (int hit = 0; hit < 34 && game.phase() == "Running"; ++hit)
        game.raise<host::CreatureAttackCreatureEvent>(basement, zombie);
    // 33 hits take 99.8 of the 100 health, so it is the 34th that ends the match.
    EXPECT_EQ(game.phase(), "GameOver");
    EXPECT_THAT(game.messages({20057, "gameLose"}), SizeIs(1));
    EXPECT_THAT(game.callTexts({"killCreature"}), Contains(fmt::format("killCreature({})", basement.value())));
    EXPECT_EQ(game.calls("updateBasementLife").back().text(), "updateBasementLife(0, 0)");
    // A creature that hits another creature does nothing.
    game.raise<host::CreatureAttackCreatureEvent>(zombie, zombie);

    // The next match starts on the same server with ann still in it. Only then does the last
    // player leave, and ten empty minutes must not close the server.
    game.runUntilPhase("Running");
    ann.leave();
    game.run(10min);
    EXPECT_FALSE(game.hasStopped());
    EXPECT_THAT(game.calls("closeServer"), IsEmpty());
    EXPECT_TRUE(game.stored(ann)["exp"].value().is_number());
}

TEST(WaveDefenceRecord, AClearedLevelPaysTheLivingWithTheirBoostsAndExperienceStopsAtTheTopLevel) {
    // One kill clears level 1, which pays 5 gold and 1000 experience; the zombie pays no gold.
    const EditedMap map{"g1019"};
    // In the level's row the 4 monsters become 1, the 20 gold 5 and the 50 experience 1000. In the
    // monster's row its 6 gold become 0, so the gold counted below can only come from the level.
    map.replace("1\t4\t1\t1\t1\t20\t50", "1\t1\t1\t1\t1\t5\t1000", "game_level.csv")
        .replace("\t20\t6\t1\t3\t", "\t20\t0\t1\t3\t", "monster.csv");
    Defence game{{.map = map.path()}};
    const Actor ann = game.joinWith(R"({"money": 0, "level": 0, "isGoldAddition": true})");
    const Actor bob = game.join();
    game.runUntilMonsters();
    // He has to be dead before the level is cleared, since the reward goes by who is alive at that
    // moment.
    bob.die();
    // Remembers how many bars went out at the joins, so that only those of the kill and of the
    // level are looked at later.
    const std::size_t bobsBars = game.texts("updateExp").size();
    const EntityId zombie = game.monsters().front();
    while (game.alive(zombie)) ann.attackCreature(zombie);
    game.run(1s);

    // 5 gold with the boost are 7.5, of which the whole 7 are paid.
    EXPECT_EQ(ann.body().getCurrency(), 7);
    EXPECT_EQ(bob.body().getCurrency(), 0);
    // 20 for the kill and 1000 for the level: levels 1 to 3 cost 40, 80 and 160, level 4 the default 400, and at
    // the top level 4 the 340 left are dropped.
    const auto bars = game.texts("updateExp", bobsBars);
    ASSERT_THAT(bars, SizeIs(2));
    EXPECT_EQ(bars.back(), fmt::format("updateExp({}, 4, 0, 400)", ann.rakssid().value()));
    // One hint for each step from level 0 to level 4, though three or more of the steps come from
    // a single reward: 1020 - 40 - 80 - 160 - 400 = 340.
    EXPECT_THAT(game.messages({20055, "upgradePlayerHint"}), SizeIs(4));
    // The dead defender gains nothing from the level, not even its count on the board.
    game.run(30s);
    EXPECT_EQ(game.store().score(levelWeek, ann.userId().text()), 1);
    EXPECT_EQ(game.store().score(levelAllTime, ann.userId().text()), 1);
    // No entry at all, which differs from an entry of 0.
    EXPECT_EQ(game.store().score(levelWeek, bob.userId().text()), std::nullopt);
}

TEST(WaveDefenceRecord, ARecordWithoutArmsHoldsNoneAndMayBuyTheSecondAtOnce) {
    Defence game;
    const Actor bob = game.joinWith(R"({"money": 200, "level": 0, "equipment": {"helmet": 2}})");
    game.settle();
    EXPECT_EQ(bob.itemCount(2001), 0);
    const Field arms = game.panel(bob, "changeSwitchableProps");
    std::vector<std::int64_t> statuses;
    for (const Field& prop : arms["props"].items()) statuses.push_back(prop["status"].integer());
    // Without a gun both the first and the second are open to buying, and the third stays shut
    // until the second is his.
    EXPECT_THAT(statuses, ElementsAre(1, 1, 0));

    bob.buySwitchableProp(12);
    EXPECT_EQ(bob.body().getCurrency(), 170);
    EXPECT_EQ(bob.itemCount(2002), 1);
    // The helmet is at its last level: no upgrade, no charge and no new panel.
    const std::size_t panels = game.calls("changeUpgradeProps").size();
    bob.buyUpgradeProp(3);
    EXPECT_EQ(bob.body().getCurrency(), 170);
    EXPECT_THAT(game.calls("changeUpgradeProps"), SizeIs(panels));

    bob.leave();
    game.settle();
    // The first gun was open to buying on the panel, yet it is stored as 0: being open is worked
    // out for the panel and not kept in the record.
    EXPECT_THAT(game.stored(bob)["arms"].value(), test::IsJson("[0, 3]"));

    // Levels by key are read too; a level past any that fits counts as none.
    const Actor cat = game.joinWith(R"({"money": 0, "level": 1e30, "arms": {"2": 3, "2000000000": 2}})");
    game.settle();
    EXPECT_EQ(cat.itemCount(2002), 1);
    cat.leave();
    game.settle();
    EXPECT_EQ(game.stored(cat)["level"].integer(), 0);
    // Arms read by key are saved as a plain list. The entry under 2000000000 leaves no trace, so
    // such a key does not stretch the list.
    EXPECT_THAT(game.stored(cat)["arms"].value(), test::IsJson("[0, 3]"));
}

TEST(WaveDefenceRecord, ADefenderWhoLeavesTheLobbyIsReportedButAsksForNoGold) {
    Defence game;
    const Actor ann = game.join();
    game.runUntilPhase("Running");
    const Actor bob = game.join();
    game.settle();
    // Bob joined during the match and waits in the lobby. If he stood in the scene the rest would
    // test another case, so the test stops here.
    ASSERT_NE(bob.position(), ann.position());
    bob.leave();
    game.run(2s);
    EXPECT_THAT(game.platform.requests("settlement/golds"), IsEmpty());

    // From the scene he asks for his place in gold: he has left the ranking, so he is last, after nobody.
    ann.leave();
    game.run(2s);
    const auto asked = game.platform.requests("settlement/golds");
    ASSERT_THAT(asked, SizeIs(1));
    EXPECT_EQ(asked[0].field("golds").number(), 1);
    std::vector<std::string> places;
    // A report can name several users, and entries without a place above 0 are passed over. Bob
    // left while two were there and is second; ann, then alone, is first.
    for (const auto& request : game.platform.requests("/reporting/list"))
        for (const Field& entry : request.json().items())
            if (entry["rank"].integer() > 0)
                places.push_back(fmt::format("{}:{}", entry["userId"].int64(), entry["rank"].integer()));
    EXPECT_THAT(places,
                ElementsAre(fmt::format("{}:2", bob.userId().value()), fmt::format("{}:1", ann.userId().value())));
}

TEST(WaveDefenceMonsters, ASmallBatchAddsOneMonsterAndNoneOnceTheCapIsReached) {
    // A level of 4 monsters in batches of 0.4, and at most 2 alive; a batch comes every 4 seconds.
    const EditedMap map{"g1019"};
    // Ten batches for 4 monsters make 0.4 a batch. Rounding that down would never bring one, so a
    // batch adds at least one while there is room under the cap.
    map.replace("refreshMonsterTimes: 3", "refreshMonsterTimes: 10").replace("maxMonsters: 8", "maxMonsters: 2");
    Defence game{{.map = map.path()}};
    const Actor ann = game.join();
    game.runUntilMonsters();
    EXPECT_THAT(game.monsters(), SizeIs(1));
    game.run(4s);
    EXPECT_THAT(game.monsters(), SizeIs(2));
    game.run(4s);
    EXPECT_THAT(game.monsters(), SizeIs(2));
    const EntityId zombie = game.monsters().front();
    while (game.alive(zombie)) ann.attackCreature(zombie);
    // The kill made room, so the next batch adds one again. Together with the basement that makes
    // four creatures, as the batch that met the cap added none.
    game.run(4s);
    EXPECT_THAT(game.monsters(), SizeIs(2));
    EXPECT_THAT(game.calls("addCreature"), SizeIs(1 + 3));
}

TEST(WaveDefenceMonsters, AMonsterTurnsOnItsStrongestAttackerOnlyAfterItsPause) {
    // A zombie of 110 health, which turns at most every 3 seconds.
    const EditedMap map{"g1019"};
    // The growth of 1.1 turns 100 into 110 health, enough for the five hits of 9.009 below; an
    // ordinary zombie would die at the second.
    map.replace("zombie.actor\tmonster.bt\t1\t10\t", "zombie.actor\tmonster.bt\t1\t100\t", "monster.csv");
    Defence game{{.map = map.path()}};
    auto [ann, bob] = game.join<2>();
    game.runUntilMonsters();
    const EntityId zombie = game.monsters().front();
    const auto turn = [&](const Actor& at) {
        return fmt::format("changeCreatureAttackTarget({}, {})", zombie.value(), at.body().hashCode().value());
    };
    ann.attackCreature(zombie);
    EXPECT_THAT(game.texts("changeCreatureAttackTarget"), ElementsAre(turn(ann)));
    // These two hits put bob ahead with 18.018 against 9.009, but the turn on ann has just
    // happened and the pause holds the monster back.
    bob.attackCreature(zombie);
    bob.attackCreature(zombie);
    game.run(2s);
    bob.attackCreature(zombie);
    EXPECT_THAT(game.texts("changeCreatureAttackTarget"), SizeIs(1));
    game.run(1s);
    // Three seconds have passed since the turn on ann, so bob's lead now counts.
    bob.attackCreature(zombie);
    EXPECT_THAT(game.texts("changeCreatureAttackTarget"), ElementsAre(turn(ann), turn(bob)));
}

TEST(WaveDefenceMonsters, AKilledBossEndsOnAnEmptyBarOfItsFullHealth) {
    // Level 1 brings one giant: 44 health at monster level 1; its target of 4 kills is lowered to 1.
    const EditedMap map{"g1019"};
    // The row names the level, the kind of monster and its number, so four of kind 1 become one of
    // kind 2.
    map.replace("1\t1\t4", "1\t2\t1", "monster_num.csv");
    Defence game{{.map = map.path()}};
    const Actor ann = game.join();
    game.runUntilMonsters();
    const EntityId giant = game.monsters().front();
    while (game.alive(giant)) ann.attackCreature(giant);
    const auto bars = game.texts("updateBossBloodStrip");
    ASSERT_THAT(bars, SizeIs(Ge(3U)));
    EXPECT_EQ(bars.front(), "updateBossBloodStrip(44, 44)");
    // The length was asserted above, so stepping back two is within the vector. The bar goes to 0
    // of 0 first and is then set to 0 of its full 44.
    EXPECT_THAT(std::vector(bars.end() - 2, bars.end()),
                ElementsAre("updateBossBloodStrip(0, 0)", "updateBossBloodStrip(0, 44)"));
    game.run(1s);
    // Level 2 of three monsters follows.
    EXPECT_THAT(game.texts("updateMonsterInfo"), Contains("updateMonsterInfo(2, 3, 8)"));
}

TEST(WaveDefenceBasement, ANewFormKeepsTheShareOfHealthWithItsBonusAndHitsReportEveryTwoSeconds) {
    // A basement of 110 health without defence, which a zombie hits for 4.4; one kill clears level 1.
    const EditedMap map{"g1019"};
    // Without defence the damage formula gives the attack itself, 4.4² / 4.4 = 4.4, and fifteen
    // hits take 66 of the 110.
    map.replace("1\t1\t100\t2", "1\t1\t110\t0", "basement.csv")
        .replace("1\t4\t1\t1\t1", "1\t1\t1\t1\t1", "game_level.csv");
    Defence game{{.map = map.path()}};
    const Actor ann = game.join();
    game.runUntilPhase("Running");
    EXPECT_THAT(game.texts("updateBasementLife"), ElementsAre("updateBasementLife(110, 110)"));
    game.runUntilMonsters();
    const EntityId basement = game.basement();
    const EntityId zombie = game.monsters().front();
    // Fifteen hits within the same second leave 44, 40 %, and only the first is reported.
    for (int hit = 0; hit < 15; ++hit) game.raise<host::CreatureAttackCreatureEvent>(basement, zombie);
    EXPECT_THAT(game.texts("updateBasementLife", 1), ElementsAre("updateBasementLife(105.6, 110)"));
    // Form 2 of 150 health starts at 40 % + 25 % of it, and says so at once.
    while (game.alive(zombie)) ann.attackCreature(zombie);
    game.run(1s);
    EXPECT_THAT(game.texts("updateBasementLife", 1),
                ElementsAre("updateBasementLife(105.6, 110)", "updateBasementLife(97.5, 150)"));
}

// One edit to a map file and the text that the resulting failure has to contain.
struct BadMap {
    std::string file, from, to, error;
};

TEST(WaveDefenceConfig, ABadMapStopsTheInitAndSaysWhere) {
    // The expected texts name lines of the map's files, so adding or removing a line above one of
    // these places shifts its number here.
    const BadMap cases[] = {
        {"config.yml", "refreshMonsterTime: 4", "refreshMonsterTime: 0", "config.yml:19: refreshMonsterTime:"},
        {"config.yml", "refreshMonsterTimes: 3", "refreshMonsterTimes: 0", "config.yml:21: refreshMonsterTimes:"},
        {"config.yml", "  - path: scenes/square", "  []", "config.yml:38: scenes: expected at least one"},
        {"player_level.csv", "2\t2\t80", "2\t2\t0", "player_level.csv:4: 2.exp"},
        {"game_level.csv", "2\t9\t2", "3\t9\t2", "game_level.csv:4: 3"},
        {"equipment.csv", "6\tboots", "6\tshoes", "equipment.csv:8: 6.part"},
        {"scenes/square.yml", "monsterPos:\n  - initPos: [12, 64, 24, 180]\n  - initPos: [-12, 64, 24, 180]",
         "monsterPos: []", "scenes[0].path: the scene has no monsterPos"},
    };
    for (const auto& [file, from, to, error] : cases) {
        // Made anew for each case, so that a map carries one mistake and the single failure
        // expected below belongs to it.
        const EditedMap map{"g1019"};
        map.replace(from, to, file);
        Defence game{{.map = map.path()}};
        EXPECT_FALSE(game.hasStarted()) << error;
        EXPECT_THAT(game.takeFailures(), ElementsAre(HasSubstr(error))) << error;
    }
}

TEST(WaveDefenceConfig, EveryRowOfTheArmsIsAGunOfTheHostInFileOrder) {
    // A second gun of level 2 replaces the rifle on the panel, yet the host gets both.
    const EditedMap map{"g1019"};
    // The new row goes in front of row 13, so the guns are expected in the order 2001, 2002, 2004,
    // 2003 and not sorted by id.
    map.replace("13\t3\t2003", "14\t2\t2004\tcarbine\tarms4\t2\t9\t30\t0.2\t30\t0.2\t0\t1\t0.2\t1.2\t40\n13\t3\t2003",
                "arms.csv");
    Defence game{{.map = map.path()}};
    std::vector<std::int64_t> guns;
    for (const auto& call : game.calls("setGunSetting")) guns.push_back(call[0]["gunId"].integer());
    EXPECT_THAT(guns, ElementsAre(2001, 2002, 2004, 2003));
    const Actor ann = game.join();
    game.settle();
    // Index 1 is the place of level 2. Rows 12 and 14 both have that level, and the later one
    // takes the place.
    EXPECT_EQ(game.panel(ann, "changeSwitchableProps")["props"][1]["id"].integer(), 14);
}

TEST(WaveDefence, TheClientSwitchesOffFiveControlsAndHidesTwoWindows) {
    ClientPlaytest game{"g1019"};
    RoomClient& ann = game.joinWithClient();
    std::vector<std::string> switched;
    // Switches that are put to true are passed over; only those turned off have to match the list,
    // in the order in which they were put.
    for (const auto& pref : ann.calls("putBoolPrefs"))
        if (!pref[1].boolean()) switched.push_back(pref[0].text());
    EXPECT_THAT(switched,
                ElementsAre("IsCanSprint", "IsCreatureCollision", "IsGunAction", "IsGunNorAttack", "IsShowGetGoodsBg"));
    for (const char* name : {"MainControl-sneak", "Main-MoveState"}) {
        EXPECT_FALSE(ann.windows()[name].visible);
        // Besides being made invisible, the window is moved 6000 away on this axis.
        EXPECT_EQ(ann.windows()[name].x, (host::client::Dim{0, 6000}));
    }
    // The respawn window has to stay, as a dead defender is offered his return while watching.
    EXPECT_TRUE(ann.windows()["Main-Watch-Battle-Respawn"].visible);
}

} // namespace
} // namespace gamelayer::g1019
