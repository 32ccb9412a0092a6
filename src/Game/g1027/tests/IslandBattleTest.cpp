#include "engine_base/define/BlockID.h"
#include "engine_base/define/ItemID.h"
#include "engine_server/messages/IMessages.h"
#include "host/server/PlayerApi.h"
#include "host/server/PlayerItems.h"
#include "host/server/Projectiles.h"
#include "host/server/ShopApi.h"
#include "playtest/Scenario.h"
#include "playtest/chaos/Chaos.h"
#include "standin/platform/GameDataService.h"
#include "standin/server/Body.h"
#include "support/EditedMap.h"
#include "support/MatchChecks.h"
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
    /// The ticks at which that message went out in that display kind (0 chat, 2 bottom tips).
    std::vector<std::int64_t> ticksOf(host::MessageId message, int kind) const {
        std::vector<std::int64_t> ticks;
        for (const auto& sent : messages(message))
            if (sent[1].integer() == kind) ticks.push_back(sent.milliseconds / 1000);
        return ticks;
    }
    std::vector<std::int64_t> ticksOf(std::string_view call) const {
        std::vector<std::int64_t> ticks;
        for (const auto& made : calls(call)) ticks.push_back(made.milliseconds / 1000);
        return ticks;
    }
};

constexpr int chat = 0;
constexpr int bottomTips = 2;

/// The ticks from `first` to `last`.
std::vector<std::int64_t> ticksFrom(std::int64_t first, std::int64_t last) {
    std::vector<std::int64_t> ticks;
    for (std::int64_t tick = first; tick <= last; ++tick) ticks.push_back(tick);
    return ticks;
}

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
    EXPECT_FALSE(bob.closeContainer({0, 64, 3}));

    // The block under his feet lies one lower at negative whole coordinates too: -2.0 stands on block -3.
    bob.body().setPositionAndRotation({-4.0, 64, -2.0}, 45, 0);
    bob.raise<host::PlayerUseCommonItemEvent>(467);
    for (int step = 1; step <= 6; ++step) EXPECT_EQ(game.blockAt({-5 - step, 63, -3 + step}), BlockID::PLANKS) << step;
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

    // No row 3: final, and his own settlement comes with rank 0; his reward was asked with rank 10. The advert was
    // offered at each death, the last included.
    ann.kill(bob);
    game.run(1s);
    EXPECT_FALSE(bob.isStanding());
    EXPECT_EQ(bob.lastPlayerSettlement()["rank"].integer(), 0);
    EXPECT_THAT(game.platform.requests("/games/settlement?userId=" + bob.userId().text()), SizeIs(1));
    EXPECT_THAT(game.commonData(bob, "PellgrinRespawnAd"), SizeIs(3));
    EXPECT_EQ(game.phase(), "Running");
}

TEST(IslandBattle, AFinalDeathBeforeTheStartIsPaidOnceWithTheMatch) {
    const test::EditedMap map{"g1027"};
    // No respawn is priced: every death is final.
    map.replace("1\t10\t2\t5\t5\t1\n2\t0\t2\t0\t0\t1\n", "", "respawn.csv");
    Island game{{.map = map.path()}};
    auto [ann, bob, cat] = game.threeTeams();
    bob.die();
    game.runUntilPhase("AssignTeam");
    game.run(4s);
    ann.kill(cat);
    game.runUntilStopped();
    // Bob is paid with the match; cat's own reward answers after the end, which shows him no settlement of his own.
    EXPECT_THAT(game.calls("sendPlayerSettlement"), IsEmpty());
    EXPECT_THAT(game.platform.requests("/games/settlement?userId=" + bob.userId().text()), IsEmpty());
    for (const Actor& actor : {ann, bob, cat}) EXPECT_EQ(test::timesRewarded(game, actor), 1) << actor.name();
    EXPECT_EQ(ann.lastSettlement()["own"]["isWin"].integer(), 1);
}

TEST(IslandBattle, AHostileRunThatOncePaidAPlayerOutBeforeTheStartTwice) {
    const Scenario scenario = findScenario(scenarios(), "g1027");
    Chaos chaos{scenario, {.seed = 427}};
    EXPECT_THAT(chaos.play().breaches(), IsEmpty());
}

TEST(IslandBattle, TheLateCutCountsRunningSecondsOnlyAndStopsAFreeCountdown) {
    {
        // A long wait before the start does not make the first deaths final.
        const test::EditedMap map{"g1027"};
        map.replace("waitingPlayerTime: 8", "waitingPlayerTime: 60");
        Island game{{.map = map.path()}};
        const Actor ann = game.joinTeam(1), bob = game.joinTeam(2);
        game.runUntilPhase("AssignTeam");
        ann.kill(bob);
        EXPECT_THAT(game.callsTo("showBuyRespawn", bob), SizeIs(1));
        EXPECT_EQ(game.phase(), "AssignTeam");
    }
    Island game;
    auto [ann, bob, cat] = game.threeTeams();
    game.runToTheFight();
    ann.kill(bob);
    bob.buyRespawn();
    game.run(43s);
    // His second respawn is free; its countdown still runs when the late cut makes his death final.
    ann.kill(bob);
    game.run(2s);
    ann.kill(cat);
    game.run(5s);
    EXPECT_EQ(game.phase(), "GameOver");
    EXPECT_FALSE(bob.isStanding());
    EXPECT_THAT(game.callsTo("rebirth", bob), IsEmpty());
}

TEST(IslandBattle, DeadlinesOfOneTickExpireInTurnAndTheLastTeamWins) {
    Island game;
    auto [ann, bob, cat] = game.threeTeams();
    game.runToTheFight();
    ann.kill(bob);
    ann.kill(cat);
    game.run(12s);
    // Both are final in one tick, each with his own reward, and the end comes once.
    EXPECT_EQ(game.phase(), "GameOver");
    EXPECT_EQ(game.timesSent(msgWinnerInfo), 1);
    EXPECT_EQ(ann.lastSettlement()["own"]["isWin"].integer(), 1);
    for (const Actor& actor : {bob, cat}) {
        EXPECT_THAT(game.platform.requests("/games/settlement?userId=" + actor.userId().text()), SizeIs(1));
        EXPECT_EQ(test::timesRewarded(game, actor), 1) << actor.name();
    }
}

TEST(IslandBattle, KillStreaks) {
    Island game;
    const Actor ann = game.joinTeam(1), amy = game.joinTeam(1), bob = game.joinTeam(2);
    game.runToTheFight();
    // Kills at 0 s, 30 s and 61 s: a streak of 1, of 2, then of 1 again.
    amy.kill(bob);
    bob.buyRespawn();
    game.run(30s);
    amy.kill(bob);
    game.run(31s);
    EXPECT_EQ(game.timesSent(msgDoubleKill), 1);
    amy.kill(bob);
    EXPECT_EQ(game.timesSent(msgDoubleKill), 1);
    game.runUntilStopped();
    EXPECT_EQ(amy.lastSettlement()["own"]["points"]["4"].integer(), 1);

    // Six kills in a row: the second to the sixth send 18, 19, 19, 20 and 20.
    Island six;
    auto [cid, dan, eve] = six.threeTeams();
    six.runToTheFight();
    cid.kill(dan);
    dan.buyRespawn();
    cid.kill(eve);
    eve.buyRespawn();
    six.run(1s);
    EXPECT_EQ(six.timesSent(msgDoubleKill), 1);
    cid.kill(dan);
    cid.kill(eve);
    six.run(4s);
    EXPECT_EQ(six.timesSent(msgThirdKill), 2);
    cid.kill(dan);
    cid.kill(eve);
    EXPECT_EQ(six.timesSent(msgFiveKill), 2);
    EXPECT_EQ(six.timesSent(msgThirdKill), 2);
}

TEST(IslandBattle, TheKillThatEndsTheMatchCountsAfterTheRewardsAreQueued) {
    Island game;
    const Actor ann = game.joinTeam(1), amy = game.joinTeam(1), bob = game.joinTeam(2);
    game.runToTheFight();
    amy.kill(bob);
    bob.buyRespawn();
    ann.kill(bob);
    game.run(4s);
    ann.kill(bob);
    game.run(1s);
    ASSERT_EQ(game.phase(), "GameOver");
    // Queued with one kill each, amy first by the higher user id; shown with ann's second kill.
    const auto lists = game.platform.requests("/settlement/list");
    ASSERT_THAT(lists, SizeIs(1));
    EXPECT_EQ(lists[0].json()[0]["userId"].int64(), amy.userId().value());
    EXPECT_EQ(lists[0].json()[1]["userId"].int64(), ann.userId().value());
    const Field result = ann.lastSettlement();
    EXPECT_EQ(result["players"][0]["name"].text(), "ann");
    EXPECT_EQ(result["players"][0]["kills"].integer(), 2);
}

TEST(IslandBattle, KeepingTheInventoryEmptiesItAtDeath) {
    const struct {
        std::string_view isKeepInventory;
        std::size_t clears;
        std::vector<std::string> itemLife;
    } cases[] = {{"0", 0, {}}, {"1", 1, {"setEntityItemLife(6000)"}}};
    for (const auto& keeping : cases) {
        const test::EditedMap map{"g1027"};
        map.replace("isKeepInventory: 0", fmt::format("isKeepInventory: {}", keeping.isKeepInventory));
        Island game{{.map = map.path()}};
        EXPECT_EQ(game.callTexts({"setEntityItemLife"}), keeping.itemLife);
        auto [ann, bob, cat] = game.threeTeams();
        game.runToTheFight();
        ann.kill(bob);
        EXPECT_THAT(game.callsTo("clear", bob), SizeIs(keeping.clears)) << keeping.isKeepInventory;
    }
}

TEST(IslandBattle, AOneTeamRoomWinsOnItsFirstRunningTickWhichStillRunsToItsEnd) {
    const test::EditedMap map{"g1027"};
    map.replace("gameTime: 90", "gameTime: 60").replace("gameOverTime: 10", "gameOverTime: 90");
    Island game{{.map = map.path()}};
    const Actor ann = game.joinTeam(1), amy = game.joinTeam(1);
    game.runUntilPhase("GameOver");
    EXPECT_EQ(game.timesSent(msgGameStart), 1);
    EXPECT_EQ(amy.lastSettlement()["own"]["isWin"].integer(), 1);
    // The end test is the fourth step: the minute that is left is still told after it.
    const std::int64_t end = game.ticksOf(msgWinnerInfo, chat).at(0);
    EXPECT_EQ(game.ticksOf(msgGameEndTimeHint, chat), std::vector<std::int64_t>{end});

    // Closing after 90 s: half a minute more at 90, one minute at 60, then the last ten seconds.
    game.runUntilStopped();
    const auto closing = game.messages(msgCloseServerTimeHint);
    EXPECT_EQ(game.ticksOf(msgCloseServerTimeHint, chat), (std::vector<std::int64_t>{end, end + 30}));
    EXPECT_EQ(game.ticksOf(msgCloseServerTimeHint, bottomTips), ticksFrom(end + 80, end + 89));
    ASSERT_THAT(closing, SizeIs(12));
    // The half form adds thirty seconds (text 2) to the one minute (text 1).
    EXPECT_THAT(closing[0][4].text(), AllOf(HasSubstr("1#1#\t"), HasSubstr("30#2#")));
    EXPECT_THAT(closing[1][4].text(), AllOf(HasSubstr("1\t#1#"), Not(HasSubstr("30"))));
    EXPECT_EQ(game.ticksOf("sendGameover"), (std::vector<std::int64_t>{end + 90, end + 90}));
}

TEST(IslandBattle, TheWaitingCountdown) {
    const test::EditedMap map{"g1027"};
    map.replace("waitingPlayerTime: 8", "waitingPlayerTime: 60").replace("startPlayers: 1", "startPlayers: 2");
    {
        Island game{{.map = map.path()}};
        game.run(99500ms);
        const Actor ann = game.joinTeam(1), bob = game.joinTeam(2);
        game.runUntilPhase("AssignTeam");
        EXPECT_EQ(game.ticksOf(msgCanStartGame, chat), std::vector<std::int64_t>{100});
        EXPECT_EQ(game.ticksOf(msgGameStartTimeHint, chat), std::vector<std::int64_t>{100});
        EXPECT_EQ(game.ticksOf(msgGameStartTimeHint, bottomTips), ticksFrom(150, 159));
        EXPECT_EQ(game.ticksOf("sendStartGame"), (std::vector<std::int64_t>{148, 161}));
        EXPECT_THAT(game.calls("sendResetGame"), IsEmpty());
    }
    Island game{{.map = map.path()}};
    game.run(99500ms);
    const Actor ann = game.joinTeam(1), bob = game.joinTeam(2);
    game.run(50s);
    bob.leave();
    game.run(1s);
    EXPECT_EQ(game.callTexts({"sendResetGame"}), std::vector<std::string>{"sendResetGame(1)"});
    EXPECT_EQ(game.ticksOf("sendResetGame"), std::vector<std::int64_t>{150});
    // Back again, the countdown starts anew from 60 s.
    game.joinTeam(2);
    game.run(1s);
    EXPECT_EQ(game.ticksOf(msgGameStartTimeHint, chat), (std::vector<std::int64_t>{100, 151}));
    EXPECT_EQ(game.messages(msgGameStartTimeHint).back()[4].text(), game.messages(msgGameStartTimeHint)[0][4].text());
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
    EXPECT_EQ(panel.back().json(1)["props"][0]["itemId"].text(), "267");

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
