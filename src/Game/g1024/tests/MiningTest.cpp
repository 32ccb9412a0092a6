#include <fmt/core.h>

#include "engine_base/define/BlockID.h"
#include "engine_base/define/EntityType.h"
#include "engine_base/value/Field.h"
#include "engine_server/messages/IMessages.h"
#include "host/server/DroppedItems.h"
#include "host/server/NpcEntity.h"
#include "host/server/PlayerItems.h"
#include "host/server/WorldBlocks.h"
#include "standin/server/World.h"
#include "support/EditedMap.h"
#include "support/MatchChecks.h"
#include "support/Matchers.h"
#include "support/Playtest.h"

namespace gamelayer::g1024 {
namespace {

using namespace playtest;
using namespace testing;

constexpr int jewelItem = 905;
constexpr int ironOre = 15;
constexpr int ironIngot = 265;
constexpr int diamond = 264;
constexpr int treasureChest = 211;
constexpr int stonePickaxe = 274;
constexpr int ironPickaxe = 257;
constexpr int diamondPickaxe = 278;
constexpr int bread = 297;
/// The map's exchange areas by team, and a place outside them all.
constexpr Vector3 exchangeOf[] = {{}, {14, 64, 10}, {14, 64, -10}, {-14, 64, 10}, {-14, 64, -10}};
constexpr Vector3 lobby{0.5, 64, 0.5};
constexpr host::MessageId jewelRecreate{1024009, ""};
constexpr host::MessageId teamSourceFull{1024010, ""};
constexpr host::MessageId teamSourceFullWithJewel{1024007, ""};
constexpr host::MessageId jewelDiscover{1024011, ""};
constexpr host::MessageId playerGetJewel{1024006, ""};
constexpr host::MessageId placeStatue{1024005, ""};

/// The mining game on its map: stone pickaxe (1 damage), iron (2) at 10 money, diamond (3) at 25; iron ore of 2 hit
/// points, worth 2 money and 1 resource an ingot; teams of 12 resource; startPlayers 1, 10 s of waiting, 3 s to the
/// dealing, 240 s of play, 5 s of calculation, 10 s to the close.
struct Mining : Playtest {
    explicit Mining(RigOptions options = {}) : Playtest("g1024", std::move(options)) {}

    /// Joins them and runs to the first second of play.
    template <std::size_t count>
    std::array<Actor, count> dealt() {
        auto actors = join<count>();
        runUntilPhase("Running");
        return actors;
    }

    int teamOf(const Actor& actor) const {
        for (const auto& entry : calls("changePlayerTeam"))
            if (entry[1].int64() == actor.userId().value()) return entry[2].integer();
        return 0;
    }
    std::vector<standin::TraceEntry> callsTo(std::string_view name, const Actor& actor) const {
        std::vector<standin::TraceEntry> sent;
        for (const auto& entry : calls(name))
            if (entry[0].int64() == actor.rakssid().value()) sent.push_back(entry);
        return sent;
    }
    std::vector<std::string> manorTips(const Actor& actor) const {
        std::vector<std::string> tips;
        for (const auto& entry : callsTo("sendManorOperationTip", actor)) tips.push_back(entry[1].text());
        return tips;
    }
    double money(const Actor& actor) const { return actor.body().getCurrency(); }
    void give(const Actor& actor, int slot, int itemId, int count) const {
        actor.body().inventory->initByItem(slot, itemId, count, 0);
    }
    /// Fills his team at its exchange with twelve ingots.
    void fillTeam(const Actor& actor) {
        give(actor, 20, ironIngot, 12);
        actor.move(lobby);
        actor.move(exchangeOf[teamOf(actor)]);
    }
    EntityId jewelFigure() const {
        const auto jewels = host.world->things(EntityType::ActorNpc);
        return jewels.empty() ? EntityId{} : jewels.back()->hashCode();
    }
    /// The statue that a team's row puts up.
    EntityId statueOf(int team) const { return host.world->things(EntityType::SessionNpc).at(2 + team)->hashCode(); }
    /// Hits him until he dies, as a tool deals only its own damage.
    static bool slay(const Actor& killer, const Actor& victim) {
        for (int blow = 0; blow < 100 && victim.isStanding(); ++blow) killer.hit(victim, 1);
        return !victim.isStanding();
    }
    Field toolPanel(const Actor& actor) const { return callsTo("changeUpgradeProps", actor).back().json(1); }
};

TEST(Mining, GameInitPutsUpTheBoardsMerchantsFiguresAndVeinsOnTheRockOnly) {
    Mining game{{.prepare = [](Rig& rig) {
        // A corner of the rock that is no stone keeps what it is.
        rig.host.world->build({20, 58, -4}, {27, 58, 3}, {BlockID::DIRT});
    }}};
    EXPECT_THAT(game.calls("addRankNpc"), SizeIs(2));
    EXPECT_THAT(game.callTexts({"addCoinMapping"}), ElementsAre("addCoinMapping(1, 902)"));
    const auto commodities = game.calls("addCommodity");
    ASSERT_THAT(commodities, SizeIs(2));
    // "#" stands for no picture.
    EXPECT_EQ(commodities[1][2]["image"].textOr(""), "");
    EXPECT_THAT(game.calls("addMerchant"), SizeIs(1));
    // The tip figures of types 1 and 2 and the tool merchant; a row of type 3 is put up for nobody.
    const auto figures = game.calls("addSessionNpc");
    ASSERT_THAT(figures, SizeIs(3));
    EXPECT_THAT(
        game.callTexts({"setSessionContent"}),
        ElementsAre(
            EndsWith(R"(, "tip.mine"))"),
            EndsWith(
                R"(, "{\"title\":\"npc.elder.title\",\"tips\":[\"tip.mine\",\"tip.exchange\",\"tip.jewel\"]}"))")));
    EXPECT_THAT(game.calls("setBlockAttr"), SizeIs(5));
    EXPECT_THAT(game.callTexts({"setToolAttr"}), Contains("setToolAttr(257, 4, 2)"));

    std::map<int, int> ores;
    for (int x = 20; x <= 27; ++x)
        for (int z = -4; z <= 3; ++z) {
            EXPECT_EQ(game.host.world->getBlockId({x, 58, z}), BlockID::DIRT);
            for (int y = 59; y <= 63; ++y) ++ores[game.host.world->getBlockId({x, y, z})];
        }
    EXPECT_THAT(ores[ironOre], AllOf(Ge(12), Le(16)));
    EXPECT_THAT(ores[56], AllOf(Ge(4), Le(6)));
    EXPECT_EQ(ores[treasureChest], 2);
}

TEST(Mining, TheStartDealsTeamsInTurnHidesTheJewelAndPutsUpTheStatues) {
    Mining game{{.maxPlayers = 6}};
    const auto actors = game.join<5>();
    game.runUntilPhase("Running");
    // Each got his status at login; the start tells everybody.
    const auto start = game.callTexts({"sendGameStatus", "sendStartGame"});
    EXPECT_THAT(std::vector(start.end() - 2, start.end()), ElementsAre("sendGameStatus(0, 1)", "sendStartGame(5)"));
    const int teams[] = {1, 2, 3, 4, 1};
    for (std::size_t index = 0; index < actors.size(); ++index) EXPECT_EQ(game.teamOf(actors[index]), teams[index]);
    EXPECT_EQ(actors[1].position(), (Vector3{10, 64.5, -10}));
    // Each starts again from the stone pickaxe.
    EXPECT_EQ(actors[0].itemCount(stonePickaxe), 1);
    EXPECT_THAT(game.calls("updateTeamResources").back().json(0).value(),
                test::IsJson(R"([{"teamId":1,"value":0,"maxValue":12},{"teamId":2,"value":0,"maxValue":12},
                          {"teamId":3,"value":0,"maxValue":12},{"teamId":4,"value":0,"maxValue":12}])"));

    // The jewel lies in the rock of a mine area, nameless, in a cell that was rock.
    const auto jewels = game.host.world->things(EntityType::ActorNpc);
    ASSERT_THAT(jewels, SizeIs(1));
    const Vector3 at = jewels[0]->position;
    EXPECT_THAT(at.x, AllOf(Ge(20.5), Le(27.5)));
    EXPECT_EQ(game.host.world->getBlockId({static_cast<int>(at.x), static_cast<int>(at.y), static_cast<int>(at.z)}),
              BlockID::AIR);
    EXPECT_THAT(game.callTexts({"setHeadName"}), ElementsAre(EndsWith(R"(, ""))")));
    // A statue's row names the cell above it; it stands half a block in and two below.
    const auto statues = game.calls("addSessionNpc");
    ASSERT_THAT(statues, SizeIs(7));
    EXPECT_EQ(statues[3].text(), R"(addSessionNpc([10.5,64,13.5], 180, 7, "statue_red.actor"))");
    EXPECT_THAT(game.callTexts({"setBodyId"}), AllOf(SizeIs(4), Each(EndsWith(R"(, "1"))"))));
    EXPECT_EQ(game.timesSent(server::IMessages::msgGameStart), 1);
}

TEST(Mining, OreWearsDownByTheToolAndOnlyTheBlocksOfTheTableBreak) {
    Mining game;
    const auto [ann] = game.dealt<1>();
    auto& world = *game.host.world;
    const auto place = [&](const Vector3i& at, int id, int meta = 0) { world.setBlock(at, id, meta, 0, true); };
    const Vector3i ore{0, 64, 3};
    place(ore, ironOre);
    // Bare hands: two blows for two hit points; a blow that begins makes the count where there was none.
    ann.holdItem(8);
    ann.raise<host::BlockStartBreakEvent>(ironOre, ore);
    EXPECT_FALSE(ann.breakBlock(ore));
    EXPECT_TRUE(ann.breakBlock(ore));
    EXPECT_EQ(ann.itemCount(ironIngot), 1);

    // With the diamond pickaxe a diamond block of 3 hit points goes at once.
    game.give(ann, 0, diamondPickaxe, 1);
    ann.holdItem(0);
    place(ore, 56);
    EXPECT_TRUE(ann.breakBlock(ore));
    EXPECT_EQ(ann.itemCount(diamond), 1);

    // Another meta, a block of no row, and the map's own rock stay.
    place(ore, ironOre, 1);
    EXPECT_FALSE(ann.breakBlock(ore));
    place(ore, BlockID::GRASS);
    EXPECT_FALSE(ann.breakBlock(ore));
    // The treasure chest pays from its vein's range and gives no item.
    place(ore, treasureChest);
    const double before = game.money(ann);
    EXPECT_TRUE(ann.breakBlock(ore));
    EXPECT_THAT(game.money(ann) - before, AllOf(Ge(5), Le(15)));

    EXPECT_FALSE(game.raise<host::EntityItemSpawnEvent>(ironIngot, 0, "break.block"));
    EXPECT_FALSE(game.raise<host::EntityItemSpawnEvent>(jewelItem, 0, "drop"));
    EXPECT_TRUE(game.raise<host::EntityItemSpawnEvent>(ironIngot, 0, "drop"));
    host::ExplosionAttributes explosion;
    EXPECT_FALSE(game.raise<host::BlockTNTExplodeEvent>(EntityId{}, Vector3{0, 64, 3}, explosion));
    EXPECT_FALSE(explosion.isBreakBlock);
    EXPECT_FALSE(ann.raise<host::PlayerDropItemEvent>(stonePickaxe, 0));
    EXPECT_TRUE(ann.raise<host::PlayerDropItemEvent>(ironIngot, 0));
}

TEST(Mining, TheExchangeSettlesOnceAStayAndAFullTeamNamesTheJewel) {
    Mining game;
    const auto [ann] = game.dealt<1>();
    game.give(ann, 20, ironIngot, 3);
    game.give(ann, 21, bread, 2);
    ann.move(exchangeOf[1]);
    EXPECT_EQ(game.money(ann), 6);
    EXPECT_EQ(ann.itemCount(ironIngot), 0);
    // Only the four ores are exchanged.
    EXPECT_EQ(ann.itemCount(bread), 2);
    EXPECT_EQ(game.calls("updateTeamResources").back().json(0)[0]["value"].integer(), 3);
    // Staying, and coming in again with nothing, changes nothing; coming back with more exchanges it.
    game.give(ann, 20, ironIngot, 4);
    ann.move({14, 64, 11});
    EXPECT_EQ(ann.itemCount(ironIngot), 4);
    ann.move(lobby);
    ann.move(exchangeOf[1]);
    EXPECT_EQ(game.money(ann), 14);

    // 7 and 12 more are full at the cap; the first full team before any jewel was taken says so twice.
    EXPECT_EQ(game.timesSent(teamSourceFullWithJewel), 0);
    game.fillTeam(ann);
    EXPECT_EQ(game.calls("updateTeamResources").back().json(0)[0]["value"].integer(), 12);
    EXPECT_EQ(game.timesSent(teamSourceFullWithJewel), 1);
    EXPECT_EQ(game.timesSent(jewelDiscover), 1);
    EXPECT_EQ(game.timesSent(teamSourceFull), 0);
    EXPECT_THAT(game.callTexts({"setHeadName"}), ElementsAre(EndsWith(R"(, ""))"), EndsWith(R"(, "jewel.name"))")));
    // A team already full tells nobody again, yet shows the jewel anew.
    game.fillTeam(ann);
    EXPECT_EQ(game.timesSent(teamSourceFullWithJewel), 1);
    EXPECT_THAT(game.calls("setHeadName"), SizeIs(3));
}

TEST(Mining, ToolsGoUpOneLevelAtATimeForTheirPrice) {
    Mining game;
    const auto [ann] = game.dealt<1>();
    EXPECT_THAT(game.toolPanel(ann).value(),
                test::IsJson(R"({"props":[{"id":"101","level":0,"name":"tool.stone","image":"tool_stone",
                           "desc":"tool.stone.desc","title":"tool.title","price":10,"value":0,"nextValue":0}],
                           "title":"tool.title"})"));
    // Too little money, or an id that no row has, does nothing.
    ann.body().setCurrency(9);
    ann.buyUpgradeProp(102);
    ann.body().setCurrency(40);
    ann.buyUpgradeProp(999);
    EXPECT_EQ(ann.itemCount(stonePickaxe), 1);
    // Whatever row it names, it buys the next level.
    ann.buyUpgradeProp(103);
    EXPECT_EQ(ann.itemCount(stonePickaxe), 0);
    EXPECT_EQ(ann.itemCount(ironPickaxe), 1);
    EXPECT_EQ(game.money(ann), 30);
    ann.buyUpgradeProp(101);
    EXPECT_EQ(ann.itemCount(diamondPickaxe), 1);
    EXPECT_EQ(game.money(ann), 5);
    const Field top = game.toolPanel(ann);
    EXPECT_EQ(top["props"][0]["id"].text(), "103");
    EXPECT_EQ(top["props"][0]["price"].integer(), -1);
    ann.body().setCurrency(100);
    ann.buyUpgradeProp(103);
    EXPECT_EQ(game.money(ann), 100);
}

TEST(Mining, HitsHurtOnlyInPlayAndNeverTeamMatesOrByFalling) {
    Mining game{{.maxPlayers = 5}};
    auto actors = game.join<5>();
    const auto& [ann, bob, cat, dan, eve] = actors;
    // Before play a hit opens the player panel and does nothing.
    EXPECT_FALSE(ann.hit(bob, 4));
    EXPECT_THAT(game.callTexts({"showPlayerOperation"}),
                ElementsAre(fmt::format("showPlayerOperation({}, {})", ann.rakssid().value(), bob.userId().value())));
    game.runUntilPhase("Running");
    EXPECT_FALSE(ann.suffer(3, "fall"));
    EXPECT_TRUE(ann.suffer(3, "lava"));
    // Ann and Eve are both of team 1.
    EXPECT_FALSE(eve.hit(ann, 4));
    // The stone pickaxe deals its 3, whatever the blow; bare hands at least 1.
    const double before = bob.body().getHealth();
    EXPECT_TRUE(ann.hit(bob, 10));
    EXPECT_EQ(before - bob.body().getHealth(), 3);
    cat.holdItem(8);
    EXPECT_TRUE(cat.hit(dan, 0.2));
    EXPECT_EQ(dan.body().getMaxHealth() - dan.body().getHealth(), 1);
}

TEST(Mining, KillsPayAndStreaksWithinThirtySecondsScoreMore) {
    Mining game{{.maxPlayers = 5}};
    auto actors = game.dealt<5>();
    const Actor& ann = actors[0];
    for (int index : {1, 2, 3}) {
        EXPECT_TRUE(Mining::slay(ann, actors[static_cast<std::size_t>(index)]));
        game.run(std::chrono::seconds(20));
    }
    EXPECT_EQ(game.money(ann), 9);
    EXPECT_EQ(game.timesSent(server::IMessages::msgDoubleKill), 1);
    EXPECT_EQ(game.timesSent(server::IMessages::msgThirdKill), 1);
    // More than thirty seconds later the streak begins again.
    game.run(std::chrono::seconds(15));
    EXPECT_TRUE(Mining::slay(ann, actors[1]));
    EXPECT_EQ(game.timesSent(server::IMessages::msgThirdKill), 1);
    game.runUntilStopped();
    const Field own = ann.lastSettlement()["own"];
    EXPECT_EQ(own["kills"].integer(), 4);
    EXPECT_EQ(own["points"]["1"].integer(), 4);
    EXPECT_EQ(own["points"]["4"].integer(), 2);
}

TEST(Mining, ADeathGivesBackTheNoDropItemsOnceAndDestroysTheRest) {
    Mining game;
    const auto [ann] = game.dealt<1>();
    game.give(ann, 1, ironPickaxe, 1);
    game.give(ann, 2, ironPickaxe, 1);
    game.give(ann, 3, bread, 5);
    ann.die();
    game.run(std::chrono::seconds(3));
    ASSERT_TRUE(ann.isStanding());
    EXPECT_EQ(ann.itemCount(ironPickaxe), 2);
    EXPECT_EQ(ann.itemCount(stonePickaxe), 1);
    EXPECT_EQ(ann.itemCount(bread), 0);
    EXPECT_EQ(ann.position(), (Vector3{10, 64.5, 10}));
}

TEST(Mining, TheJewelChangesHandsByKillsAndWinsAtTheOwnFullTeamsStatue) {
    Mining game;
    const auto [ann, bob] = game.dealt<2>();
    ASSERT_EQ(game.teamOf(bob), 2);
    // Bob takes the jewel.
    bob.raise<host::PlayerAttackActorNpcEvent>(game.jewelFigure());
    EXPECT_EQ(bob.itemCount(jewelItem), 1);
    EXPECT_THAT(game.host.world->things(EntityType::ActorNpc), IsEmpty());
    EXPECT_THAT(game.callTexts({"changeClothes"}),
                ElementsAre(fmt::format(R"(changeClothes({}, "custom_back_effect", 1))", bob.rakssid().value()),
                            fmt::format(R"(changeClothes({}, "custom_foot_halo", 1))", bob.rakssid().value())));
    EXPECT_THAT(game.messages(playerGetJewel), SizeIs(2));
    // Ann kills him and has it.
    EXPECT_TRUE(Mining::slay(ann, bob));
    EXPECT_EQ(ann.itemCount(jewelItem), 1);
    EXPECT_EQ(game.money(ann), 3);
    // A foreign statue, then her own before her team is full.
    ann.raise<host::PlayerAttackSessionNpcEvent>(game.statueOf(2));
    ann.raise<host::PlayerAttackSessionNpcEvent>(game.statueOf(1));
    bob.raise<host::PlayerAttackSessionNpcEvent>(game.statueOf(2));
    EXPECT_THAT(game.manorTips(ann), ElementsAre("gui_jewel_not_your_team_statue", "gui_jewel_fill_team_source"));
    EXPECT_THAT(game.manorTips(bob), ElementsAre("gui_jewel_no_have_jewel"));
    EXPECT_EQ(game.phase(), "Running");

    game.fillTeam(ann);
    // A team full after the jewel was taken says so once.
    EXPECT_EQ(game.timesSent(teamSourceFull), 1);
    ann.raise<host::PlayerAttackSessionNpcEvent>(game.statueOf(1));
    EXPECT_EQ(game.phase(), "Calculate");
    EXPECT_EQ(ann.itemCount(jewelItem), 0);
    EXPECT_THAT(game.callTexts({"setBodyId"}).back(), EndsWith(R"(, "2"))"));
    EXPECT_EQ(game.timesSent(server::IMessages::msgWinnerInfo), 1);
    // The new statue takes no deliveries.
    ann.raise<host::PlayerAttackSessionNpcEvent>(game.host.world->things(EntityType::SessionNpc).back()->hashCode());
    EXPECT_EQ(game.timesSent(server::IMessages::msgWinnerInfo), 1);

    game.runUntilPhase("GameOver");
    // Both are on both boards with their counts, 0 included.
    EXPECT_THAT(game.callTexts({"ZIncrBy"}),
                IsSupersetOf({fmt::format(R"(ZIncrBy("g1024.victory", "{}", 1))", ann.userId().value()),
                              fmt::format(R"(ZIncrBy("g1024.knight", "{}", 1))", ann.userId().value()),
                              fmt::format(R"(ZIncrBy("g1024.victory", "{}", 0))", bob.userId().value())}));
    EXPECT_THAT(game.calls("ZIncrBy"), SizeIs(8));
    game.runUntilStopped();
    const Field settlement = bob.lastSettlement();
    EXPECT_EQ(settlement["players"][0]["name"].text(), ann.name());
    EXPECT_EQ(settlement["players"][0]["isWin"].integer(), 1);
    EXPECT_EQ(settlement["own"]["isWin"].integer(), 0);
    EXPECT_EQ(settlement["own"]["jewelKnight"].text(), ann.name());
    EXPECT_THAT(game.callTexts({"sendGameover"}),
                UnorderedElementsAre(fmt::format("sendGameover({}, 24, 1)", ann.rakssid().value()),
                                     fmt::format("sendGameover({}, 23, 1)", bob.rakssid().value())));
    EXPECT_EQ(test::reportOf(game, ann).rank, 1);
}

TEST(Mining, AJewelWhoseCarrierDiesWithoutARegisteredKillerOrLeavesComesBackNamed) {
    Mining game;
    const auto [ann, bob, cat] = game.dealt<3>();
    ann.raise<host::PlayerAttackActorNpcEvent>(game.jewelFigure());
    ASSERT_EQ(ann.itemCount(jewelItem), 1);
    // Killed by one who has left: the jewel is back in the world, and she no longer has it.
    bob.leave();
    game.settle();
    ann.die();
    EXPECT_EQ(game.timesSent(jewelRecreate), 1);
    EXPECT_THAT(game.host.world->things(EntityType::ActorNpc), SizeIs(1));
    EXPECT_THAT(game.callTexts({"setHeadName"}).back(), EndsWith(R"(, "jewel.name"))"));
    game.run(std::chrono::seconds(3));
    ann.raise<host::PlayerAttackSessionNpcEvent>(game.statueOf(1));
    EXPECT_THAT(game.manorTips(ann), ElementsAre("gui_jewel_no_have_jewel"));
    // A carrier who leaves puts it back too.
    cat.raise<host::PlayerAttackActorNpcEvent>(game.jewelFigure());
    cat.leave();
    game.settle();
    EXPECT_EQ(game.timesSent(jewelRecreate), 2);
    EXPECT_THAT(game.host.world->things(EntityType::ActorNpc), SizeIs(1));
}

TEST(Mining, TimeRunsOutWithoutAWinner) {
    Mining game;
    const auto [ann, bob] = game.dealt<2>();
    game.runUntilStopped();
    EXPECT_EQ(game.timesSent(server::IMessages::msgWinnerInfo), 0);
    EXPECT_EQ(ann.lastSettlement()["own"]["isWin"].integer(), 0);
    EXPECT_FALSE(ann.lastSettlement()["own"]["jewelKnight"].exists());
    EXPECT_THAT(game.callTexts({"sendGameover"}),
                UnorderedElementsAre(fmt::format("sendGameover({}, 23, 1)", ann.rakssid().value()),
                                     fmt::format("sendGameover({}, 23, 1)", bob.rakssid().value())));
}

TEST(Mining, TheWaitRunsItsCountdownAndAFullRoomStartsAtOnce) {
    const test::EditedMap map{"g1024"};
    map.replace("startPlayers: 1", "startPlayers: 2").replace("waitingPlayerTime: 10", "waitingPlayerTime: 60");
    Mining game{{.map = map.path()}};
    const Actor ann = game.join();
    game.run(std::chrono::seconds(31));
    EXPECT_EQ(game.timesSent(server::IMessages::msgWaitPlayer), 1);
    const Actor bob = game.join();
    game.run(std::chrono::seconds(49));
    EXPECT_THAT(game.callTexts({"sendStartGame"}), ElementsAre("sendStartGame(2)"));
    // Bob leaves after the notice: the host hears of the reset, and the countdown begins anew.
    bob.leave();
    game.run(std::chrono::seconds(2));
    EXPECT_THAT(game.callTexts({"sendResetGame"}), ElementsAre("sendResetGame(1)"));
    EXPECT_EQ(game.phase(), "WaitingPlayer");
    const auto more = game.join<3>();
    game.run(std::chrono::seconds(2));
    EXPECT_EQ(game.phase(), "AssignTeam");
}

TEST(MiningConfig, ABadMapStopsTheInitAndSaysWhere) {
    struct BadMap {
        std::string file, from, to, error;
    };
    const BadMap cases[] = {
        {"config.yml", "fillBlockId: 1", "", "fillBlockId: expected a value, found nothing"},
        {"config.yml", "removeItem:\n  - id: 297", "", "removeItem: expected a value, found nothing"},
        {"mineArea.csv", "1\t20\t58\t-4\t23\t63\t3\n2\t27\t63\t3\t24\t58\t-4\n", "", "expected at least one mine area"},
        {"mineArea.csv", "2\t27\t63", "3\t27\t63", "expected the ids to run from 1 without a gap, found 3"},
        {"resource.csv", "-6\t30\t2", "-6\t0\t2", "expected a period of at least one tick"},
        {"toolsShop.csv", "101\t274\t0", "101\t274\t3", "expected the tool of level 0"},
        {"mine.csv", "12\t16", "16\t12", "maxCount: expected at least 16"},
        {"teams.csv", "\n1\tteam.red", "\n5\tteam.red", "expected team 1"},
    };
    for (const auto& [file, from, to, error] : cases) {
        const test::EditedMap map{"g1024"};
        map.replace(from, to, file);
        Mining game{{.map = map.path()}};
        EXPECT_FALSE(game.hasStarted()) << error;
        EXPECT_THAT(game.takeFailures(), ElementsAre(HasSubstr(error))) << error;
    }
}

TEST(MiningConfig, AMapOfOnlyTheRequiredKeysTakesTheDefaults) {
    const test::EditedMap map{"g1024"};
    for (const std::string_view line :
         {"waitingPlayerTime: 10\n", "assignTeamTime: 3\n", "gameTime: 240\n", "gameCalculateTime: 5\n",
          "gameOverTime: 10\n", "respawnTime: 2\n", "gameTipShowTime: 3\n", "moneyFromKill: 3\n"})
        map.replace(line, "");
    map.replace("startPlayers: 1\n", "");
    Mining game{{.map = map.path()}};
    const auto actors = game.join<4>();
    game.runUntilPhase("Running");
    // Sixty seconds of waiting are announced, the teams are dealt at the start, and play lasts twenty minutes.
    EXPECT_THAT(game.messages(server::IMessages::msgGameStartTimeHint).front().text(), HasSubstr("60"));
    EXPECT_THAT(game.messages(server::IMessages::msgGameEndTimeHint).front().text(), HasSubstr("20"));
    EXPECT_EQ(game.timesSent(host::MessageId{49, ""}), 0);
    EXPECT_TRUE(Mining::slay(actors[0], actors[1]));
    EXPECT_EQ(game.money(actors[0]), 3);
}

} // namespace
} // namespace gamelayer::g1024
