#include <cmath>

#include "engine_base/define/BlockID.h"
#include "engine_base/define/EntityType.h"
#include "engine_server/messages/IMessages.h"
#include "host/server/DialogApi.h"
#include "host/server/ItemSkillApi.h"
#include "host/server/LiveRankApi.h"
#include "host/server/PlayerItems.h"
#include "host/server/ShopApi.h"
#include "host/server/SortedSetApi.h"
#include "standin/platform/PayService.h"
#include "standin/server/Body.h"
#include "standin/server/World.h"
#include "support/ClientPlaytest.h"
#include "support/EditedMap.h"
#include "support/MatchChecks.h"
#include "support/Playtest.h"

namespace gamelayer::g1029 {
namespace {

using namespace playtest;
using namespace testing;
using namespace server::IMessages;
using namespace std::chrono_literals;

constexpr int stonePickaxe = 274;
constexpr int woodenPickaxe = 270;
constexpr int goldOre = 14;
constexpr int ironOre = 15;
constexpr int ironIngot = 265;
constexpr host::MessageId towerCollapsed{10029005, ""};
constexpr host::MessageId towerRebuild{10029006, ""};
constexpr host::MessageId basementUnderAttack{10029007, ""};
constexpr host::MessageId basementCollapsed{10029008, ""};
constexpr host::MessageId killTip{10029009, ""};
constexpr host::MessageId dontBuyOcc{10029012, ""};

/// The map: three sides (red at x −20, blue at x 20, green at z 20), 15 s of preparation and 15 s behind the walls,
/// 120 s of fight, 10 s to the close. Bases of 150 hit points worth 100 gold; towers of 40 worth 20, rebuilt for 10
/// diamonds; a default attack of 4. Class 1 costs 30, then 40 for its top level; class 2 costs 20.
struct Defence : Playtest {
    explicit Defence(RigOptions options = {}) : Playtest("g1029", std::move(options)) {}

    std::array<Actor, 3> threeSides() { return {joinTeam(1), joinTeam(2), joinTeam(3)}; }
    /// Joined sides, run to the class selection.
    std::array<Actor, 3> behindTheWalls() {
        auto sides = threeSides();
        runUntilPhase("SelectRole");
        return sides;
    }
    std::array<Actor, 3> inTheFight() {
        auto sides = behindTheWalls();
        runUntilPhase("Running");
        return sides;
    }
    /// The creatures in the order they were made: the bases of sides 1 to 3, then their towers, then the rest.
    std::vector<EntityId> creatures() const {
        std::vector<EntityId> ids;
        for (const auto& thing : host.world->things(EntityType::CreatureAI)) ids.push_back(thing->hashCode());
        return ids;
    }
    EntityId base(int side) const { return creatures().at(static_cast<std::size_t>(side - 1)); }
    EntityId tower(int side) const { return creatures().at(static_cast<std::size_t>(side + 2)); }
    double money(const Actor& actor) const { return actor.body().getCurrency(); }
    void hold(const Actor& actor, int itemId) const {
        actor.body().inventory->initByItem(0, itemId, 1, 0);
        actor.body().state.heldSlot = 0;
    }
    void giveMoney(const Actor& actor, double amount) { actor.body().setCurrency(amount); }
    void giveDiamonds(const Actor& actor, int amount) {
        platform.service<standin::PayService>().balances(actor.userId()).diamondBlues = amount;
    }
    host::MessageId buyClass(const Actor& actor, std::string_view id) {
        host::PurchaseMessage message{};
        raise<host::PlayerBuySuperPropEvent>(actor.rakssid(), id, message);
        return message.value;
    }
    Field classPanel(const Actor& actor) const {
        const auto panels = callsTo("changeSuperProps", actor);
        return panels.back().json(1);
    }
    /// The panel's status and price of a class.
    std::pair<int, double> panelEntry(const Actor& actor, std::string_view id) const {
        for (const Field& entry : classPanel(actor)["props"].items())
            if (entry["id"].text() == id) return {entry["status"].integer(), entry["price"].number()};
        return {0, -1};
    }
    std::vector<standin::TraceEntry> callsTo(std::string_view name, const Actor& actor) const {
        std::vector<standin::TraceEntry> sent;
        for (const auto& entry : calls(name))
            if (entry[0].int64() == actor.rakssid().value()) sent.push_back(entry);
        return sent;
    }
    /// Hits the creature until it goes.
    void bringDown(const Actor& actor, EntityId creature) {
        for (int blow = 0; blow < 200 && host.world->getEntity(creature); ++blow) actor.attackCreature(creature);
    }
    std::vector<standin::PayService::Order> orders() { return platform.service<standin::PayService>().orders(); }
};

TEST(TowerDefence, GameInitHandsTheHostTheMapAndReadsBothBoards) {
    Defence game;
    // Each base once, each tower place for its tower and its ruins.
    EXPECT_THAT(game.calls("addMonsterSetting"), SizeIs(3 + 2 * 3));
    EXPECT_THAT(game.callTexts({"setBlockAttr"}), ElementsAre("setBlockAttr(14, 2)", "setBlockAttr(15, 3)"));
    EXPECT_THAT(game.callTexts({"setToolAttr"}), ElementsAre("setToolAttr(274, 5, 2)", "setToolAttr(270, 4, 1)"));
    const auto commodities = game.calls("addCommodity");
    ASSERT_THAT(commodities, SizeIs(2));
    EXPECT_EQ(commodities[0][0].integer(), 1);
    EXPECT_THAT(game.calls("addSkillItem"), SizeIs(2));
    EXPECT_THAT(game.calls("addMerchant"), SizeIs(1));
    EXPECT_THAT(game.calls("addRankNpc"), SizeIs(1));
    const auto lists = game.calls("ZRange");
    ASSERT_THAT(lists, SizeIs(2));
    EXPECT_THAT(lists[0][0].text(), StartsWith("g1029.score.week."));
    EXPECT_NE(lists[0][0].text(), lists[1][0].text());
    EXPECT_THAT(game.calls("ZExpireat"), SizeIs(1));
}

TEST(TowerDefence, AReadyPlayerIsShownThisWeeksAndLastWeeksBoardWithHisOwnPlaces) {
    Defence game;
    const std::string week = game.calls("ZRange")[0][0].text();
    const std::string lastWeek = game.calls("ZRange")[1][0].text();
    const Actor ann = game.joinTeam(1);
    game.settle();
    game.raise<host::ZRangeFromRedisDBEvent>(std::string_view{week}, std::string_view{"1001:40#1002:35"});
    game.raise<host::ZRangeFromRedisDBEvent>(std::string_view{lastWeek}, std::string_view{""});
    game.settle();
    const Field board = game.calls("sendRankData").back().json(2);
    EXPECT_EQ(board["title"].text(), "rank.score.title");
    ASSERT_THAT(board["ranks"]["week"].items(), SizeIs(2));
    EXPECT_EQ(board["ranks"]["week"][1]["rank"].integer(), 2);
    EXPECT_EQ(board["ranks"]["week"][1]["score"].number(), 35);
    EXPECT_THAT(board["ranks"]["day"].items(), IsEmpty());
    EXPECT_EQ(board["own"]["week"]["userId"].int64(), ann.userId().value());
    EXPECT_FALSE(board["subType"].exists());
}

TEST(TowerDefence, EveryBoardShowsAReadyPlayerHisPlaces) {
    const test::EditedMap map{"g1029"};
    map.replace("rankNpc:\n",
                "rankNpc:\n  - id: 2\n    initPos: [4, 64, 6, 180]\n    name: \"rank.two\"\n    title: \"rank.two\"\n");
    Defence game{{.map = map.path()}};
    const std::string week = game.calls("ZRange")[0][0].text();
    const std::string lastWeek = game.calls("ZRange")[1][0].text();
    const Actor ann = game.joinTeam(1);
    game.settle();
    game.raise<host::ZRangeFromRedisDBEvent>(std::string_view{week}, std::string_view{"1001:40"});
    game.raise<host::ZRangeFromRedisDBEvent>(std::string_view{lastWeek}, std::string_view{""});
    game.settle();
    std::map<std::int64_t, std::string> titles;
    for (const auto& sent : game.callsTo("sendRankData", ann)) titles[sent[1].int64()] = sent.json(2)["title"].text();
    EXPECT_THAT(titles, UnorderedElementsAre(Pair(_, "rank.score.title"), Pair(_, "rank.two")));
}

TEST(TowerDefence, TheEndOfThePreparationPutsUpTheStructuresAndClosesTheDoor) {
    Defence game;
    auto sides = game.behindTheWalls();
    EXPECT_THAT(game.creatures(), SizeIs(6));
    EXPECT_THAT(game.calls("addSessionNpc"), SizeIs(3));
    // The gold mine shows its effect; the iron mine has none.
    EXPECT_THAT(game.calls("addSimpleEffect"), SizeIs(1));
    const Field bars = game.calls("updateTeamResources").back().json(0);
    EXPECT_THAT(bars.items(), SizeIs(3));
    EXPECT_EQ(bars[0]["maxValue"].number(), 150);
    for (const Actor& actor : sides) EXPECT_THAT(game.callsTo("changeSuperProps", actor), SizeIs(1));

    const Actor late = game.join();
    game.run(1s);
    EXPECT_EQ(late.screen().gameOverCode, host::GameOverCode::GameStarted);

    EXPECT_NE(game.host.world->getBlockId({-15, 64, 0}), BlockID::AIR);
    game.runUntilPhase("Running");
    EXPECT_EQ(game.host.world->getBlockId({-15, 64, 0}), BlockID::AIR);
    EXPECT_EQ(game.host.world->getBlockId({2, 65, 15}), BlockID::AIR);
}

TEST(TowerDefence, MiningPaysByTheToolAndWearsItOut) {
    Defence game;
    auto [ann, bob, cat] = game.behindTheWalls();
    const double before = game.money(ann);
    // 3 gold a block at a factor of 1.5; a durability of 10 against a wear of 3 a block.
    game.hold(ann, stonePickaxe);
    for (int block = 0; block < 3; ++block) ann.breakBlock({0, 63, 0});
    EXPECT_EQ(game.money(ann) - before, 3 * 4);
    EXPECT_EQ(ann.itemCount(stonePickaxe), 1);
    ann.breakBlock({0, 63, 0});
    EXPECT_EQ(ann.itemCount(stonePickaxe), 0);
    // The block stays.
    EXPECT_EQ(game.host.world->getBlockId({0, 63, 0}), goldOre);

    // A factor of 0.3 pays nothing, and iron pays items.
    game.hold(bob, woodenPickaxe);
    const double bobBefore = game.money(bob);
    bob.breakBlock({0, 63, 1});
    EXPECT_EQ(game.money(bob), bobBefore);
    game.hold(cat, 0);
    cat.breakBlock({7, 63, 0});
    EXPECT_EQ(cat.itemCount(ironIngot), 1);
    // Outside the box nothing comes.
    cat.breakBlock({7, 63, 10});
    EXPECT_EQ(cat.itemCount(ironIngot), 1);
    EXPECT_EQ(game.host.world->getBlockId({7, 63, 0}), ironOre);
}

TEST(TowerDefence, AClassIsBoughtRaisedAndSwitchedForGold) {
    Defence game;
    auto [ann, bob, cat] = game.behindTheWalls();
    game.giveMoney(ann, 30);
    game.buyClass(ann, "1");
    game.run(1s);
    EXPECT_EQ(game.money(ann), 0);
    EXPECT_EQ(game.panelEntry(ann, "1"), (std::pair{3, 40.0}));
    EXPECT_EQ(game.panelEntry(ann, "2"), (std::pair{1, 20.0}));
    // The kit of the class: a sword, and the armour worn.
    EXPECT_EQ(ann.itemCount(268), 1);
    EXPECT_THAT(game.callsTo("setOccupation", ann), Not(IsEmpty()));

    game.giveMoney(ann, 40);
    game.buyClass(ann, "1");
    EXPECT_EQ(game.panelEntry(ann, "1"), (std::pair{7, 0.0}));
    // At the top nothing is sold, and nothing is sent.
    game.giveMoney(ann, 100);
    const auto panels = game.callsTo("changeSuperProps", ann).size();
    game.buyClass(ann, "1");
    EXPECT_EQ(game.money(ann), 100);
    EXPECT_EQ(game.callsTo("changeSuperProps", ann).size(), panels);

    // Another class takes the first one's kit away; switching back costs its toggle price.
    game.buyClass(ann, "2");
    EXPECT_EQ(game.money(ann), 80);
    EXPECT_EQ(ann.itemCount(268), 0);
    EXPECT_EQ(ann.itemCount(261), 1);
    game.buyClass(ann, "1");
    EXPECT_EQ(game.money(ann), 70);
    EXPECT_EQ(game.panelEntry(ann, "1"), (std::pair{7, 0.0}));

    // Too far from his base nobody buys.
    game.giveMoney(bob, 100);
    bob.move({0, 64, 0});
    EXPECT_EQ(game.buyClass(bob, "2").number, dontBuyOcc.number);
    EXPECT_EQ(game.money(bob), 100);
}

TEST(TowerDefence, BlowsBetweenPlayersFollowTheClassesAndTheHeldItem) {
    Defence game;
    auto [ann, bob, cat] = game.threeSides();
    EXPECT_FALSE(ann.hit(bob, 5));
    game.runUntilPhase("Running");
    // Empty hand: a flat 20.
    const double full = bob.body().getHealth();
    game.hold(ann, 0);
    ann.hit(bob, 1);
    EXPECT_EQ(full - bob.body().getHealth(), std::min(full, 20.0));
    // A wooden pickaxe: attack 4 with the factor 1.
    game.hold(cat, woodenPickaxe);
    const double annHealth = ann.body().getHealth();
    cat.hit(ann, 1);
    EXPECT_EQ(annHealth - ann.body().getHealth(), 4);
    // The world outside kills.
    EXPECT_TRUE(cat.fallOutOfWorld());
}

TEST(TowerDefence, ABaseIsWorthGoldAndScoreAndItsFallTakesItsSideDown) {
    Defence game;
    auto [ann, bob, cat] = game.inTheFight();
    // His own base he cannot hurt.
    EXPECT_FALSE(ann.attackCreature(game.base(1)));
    const double before = game.money(ann);
    // Attack 4 against a defence of 0.1: 3 a blow, 2 gold of the base's 100 and 1 point of its 20.
    EXPECT_TRUE(ann.attackCreature(game.base(2)));
    EXPECT_EQ(game.money(ann) - before, 2);
    EXPECT_THAT(game.messages(basementUnderAttack), SizeIs(1));

    const EntityId green = game.base(3);
    game.bringDown(ann, game.base(2));
    EXPECT_THAT(game.messages(basementCollapsed), Not(IsEmpty()));
    game.run(1s);
    EXPECT_FALSE(bob.isStanding());
    // Out for good: his own settlement, and his side's tower is gone.
    EXPECT_EQ(bob.lastPlayerSettlement()["isWin"].integer(), 0);
    EXPECT_EQ(game.phase(), "Running");

    game.bringDown(ann, green);
    game.run(1s);
    EXPECT_EQ(game.phase(), "GameOver");
    EXPECT_EQ(game.timesSent(msgWinnerInfo), 1);
    EXPECT_THAT(game.calls("ZIncrBy"), Not(IsEmpty()));
    test::expectClose(game, {ann}, msgGameOverWin);
    EXPECT_EQ(ann.lastSettlement()["own"]["isWin"].integer(), 1);
    EXPECT_EQ(ann.lastSettlement()["own"]["rank"].integer(), 1);
    EXPECT_EQ(cat.lastSettlement()["own"]["isWin"].integer(), 0);
}

TEST(TowerDefence, AFallenTowerLeavesRuinsThatItsSidePaysToRebuild) {
    Defence game;
    auto [ann, bob, cat] = game.inTheFight();
    const EntityId tower = game.tower(2);
    game.bringDown(ann, tower);
    EXPECT_THAT(game.messages(towerCollapsed), Not(IsEmpty()));
    game.run(4s);
    const EntityId ruins = game.creatures().back();
    ASSERT_NE(ruins, tower);

    // Only his own side is offered the rebuild; two accept, both with the diamonds for it.
    EXPECT_FALSE(ann.attackCreature(ruins, 0));
    EXPECT_THAT(game.calls("showConsumeCoinTip"), IsEmpty());
    bob.attackCreature(ruins, 0);
    bob.attackCreature(ruins, 0);
    const std::string extra = game.calls("showConsumeCoinTip").back()[4].text();
    game.giveDiamonds(bob, 30);
    // Both answers come before the first payment's.
    game.host.link->raise<host::ConsumeTipMsgEvent>(bob.rakssid(), std::string_view{extra}, true);
    game.host.link->raise<host::ConsumeTipMsgEvent>(bob.rakssid(), std::string_view{extra}, true);
    EXPECT_THAT(game.calls("consumeDiamonds"), SizeIs(2));
    game.run(1s);
    // The first payment starts the rebuild; the second goes back.
    ASSERT_THAT(game.orders(), SizeIs(2));
    EXPECT_EQ(game.orders()[1].state, standin::PayService::OrderState::RolledBack);
    EXPECT_EQ(game.orders()[0].state, standin::PayService::OrderState::Open);
    EXPECT_THAT(game.messages(towerRebuild), SizeIs(1));
    game.run(4s);
    EXPECT_EQ(game.orders()[0].state, standin::PayService::OrderState::Consumed);
    EXPECT_THAT(game.creatures(), SizeIs(6));
}

TEST(TowerDefence, ARebuildUnderWayEndsWithItsSideAndTheOrderGoesBack) {
    Defence game;
    auto [ann, bob, cat] = game.inTheFight();
    game.bringDown(ann, game.tower(2));
    game.run(4s);
    const EntityId ruins = game.creatures().back();
    bob.attackCreature(ruins, 0);
    game.giveDiamonds(bob, 10);
    game.raise<host::ConsumeTipMsgEvent>(bob.rakssid(),
                                         std::string_view{game.calls("showConsumeCoinTip").back()[4].text()}, true);
    game.run(1s);
    game.bringDown(ann, game.base(2));
    game.run(5s);
    ASSERT_THAT(game.orders(), SizeIs(1));
    EXPECT_EQ(game.orders()[0].state, standin::PayService::OrderState::RolledBack);
    // No tower of the fallen side comes back.
    EXPECT_THAT(game.creatures(), SizeIs(4));
}

TEST(TowerDefence, ATimeOutWithSeveralSidesStandingHasNoWinner) {
    Defence game;
    auto [ann, bob, cat] = game.inTheFight();
    game.runUntilPhase("GameOver");
    EXPECT_EQ(game.timesSent(msgNoTeamWins), 1);
    game.runUntilStopped();
    for (const Actor& actor : {ann, bob, cat}) EXPECT_EQ(actor.lastSettlement()["own"]["isWin"].integer(), 2);
    // One match a server: the result is final.
    EXPECT_TRUE(game.calls("sendGameSettlement").back().args[2].as_bool());
    EXPECT_EQ(ann.lastSettlement()["players"].size(), 3u);
}

TEST(TowerDefence, OneSideAloneLastsTheWholeFightAndWins) {
    Defence game;
    const Actor ann = game.joinTeam(1);
    game.runUntilPhase("GameOver");
    EXPECT_EQ(game.timesSent(msgWinnerInfo), 1);
    test::expectClose(game, {ann}, msgGameOverWin);
    EXPECT_EQ(ann.lastSettlement()["own"]["isWin"].integer(), 1);
    // The win's 10 points come after the board took his score, which was none.
    EXPECT_THAT(game.calls("ZIncrBy"), IsEmpty());
    EXPECT_EQ(ann.lastSettlement()["own"]["rank"].integer(), 1);
}

TEST(TowerDefence, EveryScoreGainReachesTheIntegralAndTheMinedScoreCountsRoundedUp) {
    Defence game;
    const Actor ann = game.joinTeam(1);
    game.runUntilPhase("Running");
    // 20 blows on a base of 150 hit points worth 20 points: a point each.
    for (int blow = 0; blow < 20; ++blow) ASSERT_TRUE(ann.attackCreature(game.base(2)));
    // Half a point mined, with the bare hand.
    game.hold(ann, 0);
    ann.breakBlock({0, 63, 0});
    game.runUntilStopped();
    EXPECT_EQ(ann.lastSettlement()["own"]["isWin"].integer(), 1);
    // The blows, the mined half rounded up, and the win.
    EXPECT_EQ(test::reportOf(game, ann).integral, 20 + 1 + 10);
}

TEST(TowerDefence, TheWinnerOfTheGameOverIsTheWinnerOfTheSettlement) {
    Defence game;
    auto [ann, bob, cat] = game.inTheFight();
    const EntityId green = game.base(3);
    game.bringDown(ann, game.base(2));
    game.bringDown(ann, green);
    game.run(1s);
    ASSERT_EQ(game.phase(), "GameOver");
    // His side leaves before the rewards: it stays the winner.
    ann.leave();
    game.runUntilStopped();
    EXPECT_EQ(cat.lastSettlement()["own"]["isWin"].integer(), 0);
    EXPECT_EQ(test::timesRewarded(game, cat), 1);
}

TEST(TowerDefence, AShortCloseStillAsksForTheRewards) {
    const test::EditedMap map{"g1029"};
    map.replace("gameOverTime: 10", "gameOverTime: 3");
    Defence game{{.map = map.path()}};
    const Actor ann = game.joinTeam(1);
    game.runUntilStopped();
    EXPECT_EQ(test::timesRewarded(game, ann), 1);
    EXPECT_EQ(ann.lastSettlement()["own"]["isWin"].integer(), 1);
}

TEST(TowerDefence, TheLiveRankShowsTheBestThreeAndTheAsker) {
    Defence game;
    auto [ann, bob, cat] = game.inTheFight();
    const Actor dan = game.joinTeam(1);
    (void)dan;
    ann.kill(bob);
    game.run(1s);
    EXPECT_THAT(game.messages(killTip), SizeIs(2));
    game.raise<host::PlayerUpdateRealTimeRankEvent>(bob.rakssid());
    const Field rank = game.calls("updateRealTimeRankInfo").back().json(1);
    EXPECT_EQ(rank["ranks"].size(), 3u);
    EXPECT_EQ(rank["ranks"][0]["column_2"].text(), ann.name());
    EXPECT_EQ(rank["ranks"][0]["column_3"].text(), "1");
    // Fewer deaths go first, then the higher user id.
    EXPECT_EQ(rank["own"]["column_1"].text(), "3");
    EXPECT_EQ(rank["own"]["column_4"].text(), "1");
}

TEST(TowerDefence, ASkillKillsOnceAndSpeedGoesBackToTheClass) {
    Defence game;
    auto [ann, bob, cat] = game.inTheFight();
    game.giveMoney(ann, 20);
    game.buyClass(ann, "2");
    // The strike of the archer: 5 damage on the others in a box of 2 around the point, two at most.
    bob.move(ann.position());
    bob.body().state.health = 1;
    game.raise<host::ItemSkillAttackEvent>(ann.body().hashCode(), 340, ann.position());
    game.run(1s);
    EXPECT_FALSE(bob.isStanding());
    // The skill's kill is his, though the host names no killer.
    EXPECT_THAT(game.messages(killTip), IsEmpty());
    game.raise<host::PlayerUpdateRealTimeRankEvent>(ann.rakssid());
    EXPECT_EQ(game.calls("updateRealTimeRankInfo").back().json(1)["own"]["column_3"].text(), "1");
}

TEST(TowerDefence, AClassHolderIsRebornWithWhatHeKeepsAfterTheWaitOfTheFightsTime) {
    Defence game;
    auto [ann, bob, cat] = game.inTheFight();
    game.giveMoney(ann, 30);
    game.buyClass(ann, "1");
    ann.body().inventory->initByItem(20, 297, 9, 0);
    ann.die();
    game.run(1s);
    // Three seconds of waiting in the first minute of the fight.
    EXPECT_EQ(game.callsTo("sendRespawnCountDown", ann).back()[1].integer(), 3);
    game.run(4s);
    ASSERT_TRUE(ann.isStanding());
    // The sword is kept and given again; the pickaxe is kept and comes with the basic items; the bread is not kept.
    EXPECT_EQ(ann.itemCount(268), 2);
    EXPECT_EQ(ann.itemCount(stonePickaxe), 2);
    EXPECT_EQ(ann.itemCount(297), 4);
    EXPECT_EQ(ann.itemCount(298), 0);
    EXPECT_EQ(ann.position().x, -22);
}

TEST(TowerDefence, ADeathBeforeTheBasesStandPutsNobodyOut) {
    Defence game;
    const Actor ann = game.joinTeam(1);
    game.runUntilPhase("Prepare");
    ann.die();
    game.run(5s);
    EXPECT_TRUE(ann.isStanding());
    EXPECT_THAT(ann.screen().playerSettlements, IsEmpty());
    test::expectClose(game, {ann}, msgGameOverWin);
}

TEST(TowerDefence, AMemberOfAFallenSideIsScoredOnceThoughHeDiesAgainAfterTheTimeOut) {
    Defence game;
    auto [ann, bob, cat] = game.behindTheWalls();
    game.hold(bob, stonePickaxe);
    bob.breakBlock({0, 63, 0});
    game.runUntilPhase("Running");
    game.run(116s);
    const EntityId blue = game.base(2);
    cat.kill(bob);
    game.bringDown(ann, blue);
    game.runUntilPhase("GameOver");
    game.run(6s);
    // He came back after the time-out, to his fallen side, and died again at once.
    EXPECT_THAT(game.callsTo("sendRespawnCountDown", bob), SizeIs(1));
    int saves = 0;
    for (const auto& save : game.calls("ZIncrBy"))
        if (save[1].text() == bob.userId().text()) ++saves;
    EXPECT_EQ(saves, 1);
    game.runUntilStopped();
    EXPECT_EQ(test::timesRewarded(game, bob), 1);
}

TEST(TowerDefence, AnUpgradeToALevelThatTheMapLacksIsNotSold) {
    const test::EditedMap map{"g1029"};
    map.replace("clothes_tops=7\t1\t24\t5\t0\t0.1\t0\t", "clothes_tops=7\t1\t24\t5\t0\t0.1\t9\t", "Occupation.csv");
    Defence game{{.map = map.path()}};
    auto [ann, bob, cat] = game.behindTheWalls();
    game.giveMoney(ann, 50);
    game.buyClass(ann, "2");
    EXPECT_EQ(game.money(ann), 30);
    game.buyClass(ann, "2");
    EXPECT_EQ(game.money(ann), 30);
    EXPECT_EQ(game.panelEntry(ann, "2"), (std::pair{3, 9.0}));
}

TEST(TowerDefence, AUserOfASideThatTheMapLacksIsSentOff) {
    Defence game;
    const Actor stray = game.joinTeam(7);
    game.run(1s);
    EXPECT_EQ(stray.screen().gameOverCode, host::GameOverCode::NoThisTeam);
}

TEST(TowerDefence, TheClientCannotSprintAndShowsNoFrameBehindNewGoods) {
    ClientPlaytest game{"g1029"};
    RoomClient& ann = game.joinWithClient();
    std::map<std::string, bool> prefs;
    for (const auto& pref : ann.calls("putBoolPrefs")) prefs[pref[0].text()] = pref[1].boolean();
    EXPECT_THAT(prefs, IsSupersetOf({Pair("IsCanSprint", false), Pair("IsShowGetGoodsBg", false)}));
}

TEST(TowerDefence, AMapThatCannotBePlayedIsRefusedAtInit) {
    const struct {
        std::string_view file, from, to, error;
    } cases[] = {
        {"Basement.csv", "901\t1\t", "901\t7\t", "TeamID: expected a team of TeamConfig.csv, found 7"},
        {"Basement.csv", "\t0.1\t150\t", "\t0.1\t0\t", "HP: expected a number above 0"},
        {"Tower.csv", "\t3\t40\t", "\t3\t0\t", "hp: expected a number above 0"},
        {"Tower.csv", "1\t911\t1\t", "1\t911\t4\t", "teamId: expected a team of TeamConfig.csv, found 4"},
        {"Tower.csv", "2#1#3", "2#1", "buff: expected 3 numbers"},
        {"Occupation.csv", "clothes_tops=7", "clothes_tops", "actors: expected a part name"},
        {"config.yml", "  - coinId: 3", "  - coin: 3", "coinId"},
    };
    for (const auto& bad : cases) {
        const test::EditedMap map{"g1029"};
        map.replace(bad.from, bad.to, bad.file);
        Playtest game{"g1029", {.map = map.path()}};
        EXPECT_FALSE(game.hasStarted()) << bad.error;
        EXPECT_THAT(game.takeFailures(), Contains(HasSubstr(bad.error))) << bad.error;
    }
}

} // namespace
} // namespace gamelayer::g1029
