#include "engine_base/define/BlockID.h"
#include "engine_base/define/ItemID.h"
#include "engine_server/messages/IMessages.h"
#include "host/server/PlayerApi.h"
#include "host/server/PlayerItems.h"
#include "host/server/Projectiles.h"
#include "host/server/ShopApi.h"
#include "standin/platform/GameDataService.h"
#include "standin/server/Body.h"
#include "support/EditedMap.h"
#include "support/Playtest.h"

namespace gamelayer::g1027 {
namespace {

using namespace playtest;
using namespace testing;
using namespace server::IMessages;
namespace DamageType = host::DamageType;

constexpr int respawnAdvert = 102701;
constexpr int islandX[] = {-20, 0, 20};

/// The island battle on its own map: three islands along x, teams 1 to 3, a wait of 8 s, 3 s in the opened cages,
/// 90 s of match; respawn 1 is bought (open 10 s), respawn 2 is free, and deaths are final from second 45 on.
struct Island : Playtest {
    explicit Island(RigOptions options = {}) : Playtest("g1027", std::move(options)) {}

    standin::GameDataService& documents() { return platform.service<standin::GameDataService>(); }
    Value stored(const Actor& actor) { return documents().stored({"g1027", actor.userId(), "1"}); }

    std::array<Actor, 3> threeTeams() { return {joinTeam(1), joinTeam(2), joinTeam(3)}; }
    void runToTheFight() {
        runUntilPhase("AssignTeam");
        runUntilPhase("Running");
    }
    std::vector<standin::TraceEntry> callsTo(std::string_view name, const Actor& actor) const {
        std::vector<standin::TraceEntry> sent;
        for (const auto& entry : calls(name))
            if (entry[0].int64() == actor.rakssid().value()) sent.push_back(entry);
        return sent;
    }
    int blockAt(const Vector3i& block) const { return host.world->getBlockId(block); }
};

TEST(IslandBattle, ChestsAndWallsStandAtInitAndTheCagesOpenAtTheStart) {
    Island game;
    // One chest in each box, on the highest ground with two free blocks above it.
    EXPECT_THAT(game.host.world->findBlocks(BlockID::CHEST), SizeIs(3));
    for (const Vector3i& chest : game.host.world->findBlocks(BlockID::CHEST)) EXPECT_EQ(chest.y, 64);
    EXPECT_THAT(game.calls("createSchematic"), SizeIs(2));
    EXPECT_THAT(game.calls("addRespawnGoodsToShop"), SizeIs(2));
    EXPECT_THAT(game.callTexts({"setBlockAttr"}), ElementsAre("setBlockAttr(5, 1.5)", "setBlockAttr(1, 3)"));

    auto [ann, bob, cat] = game.threeTeams();
    EXPECT_EQ(game.blockAt({0, 64, 0}), BlockID::GLASS);
    game.runUntilPhase("AssignTeam");
    // The cage and the floor under it, whichever way round the corners stand.
    for (const int x : islandX) EXPECT_EQ(game.blockAt({x + 1, 64, 1}), BlockID::AIR);
    EXPECT_EQ(ann.itemCount(ItemID::SNOWBALL), 16);
    EXPECT_EQ(game.join().connection().isPlaying(), false);
    game.runUntilPhase("Running");
    EXPECT_EQ(game.timesSent(msgGameStart), 1);
}

TEST(IslandBattle, WallsFallSnowballsComeAndChipBlocksAndBridgesAreLaid) {
    Island game;
    auto [ann, bob, cat] = game.threeTeams();
    game.runToTheFight();
    // The first row: two at every tenth second from the first.
    EXPECT_THAT(game.callTexts({"spawnItemInWorld"}), Contains(HasSubstr("(332, 2, 0, 600")));
    game.run(5s);
    EXPECT_THAT(game.calls("destroySchematic"), SizeIs(1));
    EXPECT_EQ(game.timesSent({1027101, ""}), 1);

    // Planks take three hits; stone is not listed and goes at once, and a spent counter stays.
    const Vector3i planks{4, 64, -4};
    for (int hit = 1; hit <= 3; ++hit) {
        EXPECT_EQ(game.blockAt(planks), BlockID::PLANKS) << hit;
        game.raise<host::EntityHitEvent>(ItemID::SNOWBALL, VectorUtil::toVector3(planks), EntityId{0});
    }
    EXPECT_EQ(game.blockAt(planks), BlockID::AIR);

    // At yaw 45 a bridge goes toward -x and +z from the block under his feet; a solid block is stepped over.
    bob.body().setPositionAndRotation({-4.5, 64, 5.5}, 45, 0);
    game.host.world->build({-8, 63, 8}, {-8, 63, 8}, {BlockID::GLASS});
    bob.raise<host::PlayerUseCommonItemEvent>(467);
    for (int step = 1; step <= 6; ++step)
        EXPECT_EQ(game.blockAt({-5 - step, 63, 5 + step}), step == 3 ? BlockID::GLASS : BlockID::PLANKS) << step;
    // A block that a player placed breaks and comes back as one item; the map's own does not break.
    ASSERT_TRUE(bob.placeBlock({0, 64, 3}, BlockID::COBBLESTONE));
    EXPECT_TRUE(bob.breakBlock({0, 64, 3}));
    EXPECT_EQ(bob.itemCount(BlockID::COBBLESTONE), 1);
    EXPECT_FALSE(bob.breakBlock({0, 63, -4}));
}

TEST(IslandBattle, DamageRules) {
    Island game;
    const Actor ann = game.joinTeam(1), amy = game.joinTeam(1), bob = game.joinTeam(2);
    EXPECT_FALSE(bob.hit(ann, 3));
    game.runToTheFight();
    EXPECT_FALSE(amy.hit(ann, 3));
    EXPECT_FALSE(amy.hit(ann, 3, DamageType::thrown));
    EXPECT_FALSE(ann.suffer(5, "fall"));
    const double before = ann.body().getHealth();
    EXPECT_TRUE(bob.hit(ann, 7, DamageType::thrown));
    EXPECT_EQ(ann.body().getHealth(), before - 2);
}

TEST(IslandBattle, ADeathIsBoughtBackThenFreeThenFinal) {
    Island game;
    auto [ann, bob, cat] = game.threeTeams();
    game.runToTheFight();
    ann.kill(bob);
    EXPECT_THAT(game.callsTo("showBuyRespawn", bob), SizeIs(1));
    EXPECT_TRUE(bob.screen().offersAdvert);
    bob.buyRespawn();
    game.run(1s);
    EXPECT_EQ(game.timesSent(msgRespawn), 1);
    EXPECT_TRUE(bob.isStanding());

    // Respawn 2 is free: a countdown of 3 s and no dialog.
    ann.kill(bob);
    EXPECT_THAT(game.callsTo("showBuyRespawn", bob), SizeIs(1));
    game.run(4s);
    EXPECT_TRUE(bob.isStanding());

    // No row 3: final, and his own settlement comes with rank 0.
    ann.kill(bob);
    game.run(1s);
    EXPECT_FALSE(bob.isStanding());
    EXPECT_EQ(bob.lastPlayerSettlement()["rank"].integer(), 0);
    EXPECT_EQ(game.phase(), "Running");
}

TEST(IslandBattle, ADeathBeforeTheStartCostsNothing) {
    Island game;
    auto [ann, bob, cat] = game.threeTeams();
    bob.die();
    game.run(4s);
    EXPECT_THAT(game.callTexts({"sendRespawnCountDown"}), ElementsAre("sendRespawnCountDown(101, 3)"));
    EXPECT_THAT(game.calls("showBuyRespawn"), IsEmpty());
    EXPECT_THAT(game.calls("sendPlayerSettlement"), IsEmpty());
}

TEST(IslandBattle, AnAdvertBringsBackOnceAndResultsForAFinalDeathChangeNothing) {
    Island game;
    auto [ann, bob, cat] = game.threeTeams();
    game.runToTheFight();
    ann.kill(bob);
    bob.send("ClickWatchRespawnAd");
    bob.finishAdvert(respawnAdvert);
    game.run(2s);
    EXPECT_TRUE(bob.isStanding());
    EXPECT_EQ(game.timesSent(msgRespawn), 1);

    // The limit is one: the next death, whose respawn is free, offers no advert, and a forged result brings nothing.
    bob.screen().offersAdvert = false;
    ann.kill(bob);
    EXPECT_FALSE(bob.screen().offersAdvert);
    bob.finishAdvert(respawnAdvert);
    game.run(4s);
    EXPECT_EQ(game.timesSent(msgRespawn), 1);
    EXPECT_TRUE(bob.isStanding());
}

TEST(IslandBattle, AnUnansweredPurchaseExpiresOnTheTwelfthTickAndALateOneRevivesNobody) {
    Island game;
    auto [ann, bob, cat] = game.threeTeams();
    game.runToTheFight();
    ann.kill(bob);
    game.run(11s);
    EXPECT_THAT(game.calls("sendPlayerSettlement"), IsEmpty());
    game.run(1s);
    EXPECT_EQ(bob.lastPlayerSettlement()["rank"].integer(), 0);
    const int snowballs = bob.itemCount(ItemID::SNOWBALL);
    bob.buyRespawn();
    game.run(2s);
    EXPECT_EQ(game.timesSent(msgRespawn), 0);
    EXPECT_EQ(bob.itemCount(ItemID::SNOWBALL), snowballs);
}

TEST(IslandBattle, AFailedAdvertOrPurchaseForALivingPlayerChangesNothing) {
    Island game;
    auto [ann, bob, cat] = game.threeTeams();
    game.runToTheFight();
    bob.finishAdvert(respawnAdvert, 0);
    bob.declineRespawn();
    bob.send("ClickWatchRespawnAd");
    game.run(90s);
    // Time ran out with every team in play: no winner, "isWin" 2 for all.
    EXPECT_EQ(game.timesSent(msgWinnerInfo), 0);
    for (const Actor& actor : {ann, bob, cat}) EXPECT_EQ(actor.lastSettlement()["own"]["isWin"].integer(), 2);
}

TEST(IslandBattle, LateDeathsAreFinalAndTheLastTeamWins) {
    Island game;
    auto [ann, bob, cat] = game.threeTeams();
    game.runToTheFight();
    game.run(46s);
    // With three teams on their feet the offers still come.
    ann.kill(cat);
    EXPECT_THAT(game.callsTo("showBuyRespawn", cat), SizeIs(1));
    // Now two teams are on their feet: bob's death is final, and so is cat's open offer.
    ann.kill(bob);
    game.run(1s);
    EXPECT_EQ(game.phase(), "GameOver");
    EXPECT_EQ(game.timesSent(msgWinnerInfo), 1);
    const Field result = ann.lastSettlement();
    EXPECT_EQ(result["own"]["isWin"].integer(), 1);
    EXPECT_EQ(result["players"][0]["name"].text(), "ann");
    EXPECT_EQ(result["players"][0]["kills"].integer(), 2);
    game.runUntilStopped();
    EXPECT_THAT(game.callTexts({"sendGameover"}), Contains(HasSubstr(", 24, ")));
}

TEST(IslandBattle, AStoredEnchantmentIsGivenOnceAndAnotherIsBoughtWithTheMoney) {
    Island game;
    const standin::User user = game.newUser();
    game.documents().preset({"g1027", user.attr.userId, "1"},
                            parseJson(R"({"money": 30, "enchantmentItem": {"1": "1", "9": "9"}})").as_object());
    const Actor ann = game.join(user);
    game.run(2s);
    EXPECT_EQ(ann.itemCount(267), 1);
    EXPECT_EQ(ann.body().getCurrency(), 30);
    const auto panel = game.calls("changeEnchantmentProps");
    ASSERT_THAT(panel, Not(IsEmpty()));
    EXPECT_TRUE(panel.back().json(1)["props"][0]["isBuy"].boolean());

    host::PurchaseMessage message{};
    ann.raise<host::PlayerBuyEnchantmentPropEvent>(std::string_view{"2"}, message);
    ann.raise<host::PlayerBuyEnchantmentPropEvent>(std::string_view{"2"}, message);
    // Too dear now: 10 left.
    ann.raise<host::PlayerBuyEnchantmentPropEvent>(std::string_view{"3"}, message);
    EXPECT_EQ(ann.itemCount(261), 1);
    EXPECT_EQ(ann.itemCount(310), 0);
    EXPECT_EQ(ann.body().getCurrency(), 10);

    ann.reconnect();
    game.run(2s);
    EXPECT_EQ(ann.itemCount(267), 1);
    ann.leave();
    game.run(1s);
    EXPECT_THAT(game.stored(ann), test::IsJson(R"({"money": 10, "enchantmentItem": {"1": "1", "2": "2", "9": "9"}})"));
}

TEST(IslandBattle, AVisitorsDocumentIsNeitherAppliedNorOverwritten) {
    Island game;
    standin::User user = game.newUser();
    user.isVisitor = true;
    game.documents().preset({"g1027", user.attr.userId, "1"}, parseJson(R"({"money": 30})").as_object());
    const Actor visitor = game.join(user);
    game.run(2s);
    EXPECT_EQ(visitor.body().getCurrency(), 0);
    visitor.leave();
    game.run(1s);
    EXPECT_THAT(game.stored(visitor), test::IsJson(R"({"money": 30})"));
}

TEST(IslandBattle, AChestIsFilledOnceAndAGroupServesEachContentOnce) {
    Island game;
    const Actor ann = game.joinTeam(1);
    std::vector<std::size_t> stacks;
    for (const Vector3i& chest : game.host.world->findBlocks(BlockID::CHEST))
        stacks.push_back(ann.openChest(chest).size());
    // Contents of two and one items; the third chest of the group opens empty.
    EXPECT_THAT(stacks, UnorderedElementsAre(2, 1, 0));
    const Vector3i first = game.host.world->findBlocks(BlockID::CHEST).front();
    EXPECT_EQ(ann.openChest(first).size(), stacks.front());
}

TEST(IslandBattle, AMapThatLacksWhatTheMatchNeedsIsRefused) {
    const struct {
        std::string_view file, from, to, error;
    } cases[] = {
        {"config.yml", "hpRecoverCD: 10", "hpRecoverCD: 0", "config.yml:11: hpRecoverCD: expected a whole number"},
        {"config.yml", "cd: 10", "cd: 0", "snowBall[0].speed[0].cd: expected a whole number of seconds above 0"},
        {"teams.csv", "\n1\tRed", "\n4\tRed", "teams.csv"},
        {"chest.csv", "16#19\t2#0", "16#19\t2", "enchantLevel: expected 2 levels"},
        {"chestTeam.csv", "1\t1\t1\t3", "1\t1\t7\t3", "chestId: names a content"},
    };
    for (const auto& bad : cases) {
        const test::EditedMap map{"g1027"};
        map.replace(bad.from, bad.to, bad.file);
        Playtest game{"g1027", {.map = map.path()}};
        EXPECT_FALSE(game.hasStarted()) << bad.error;
        EXPECT_THAT(game.takeFailures(), Contains(HasSubstr(bad.error))) << bad.error;
    }
}

} // namespace
} // namespace gamelayer::g1027
