/*
 * Plays the team snowball battle with simulated players and checks the host's calls, the messages,
 * the settlements and the final report. Most tests seat players by team number, run to the start
 * of play and then throw, build, buy or leave. Some first edit a copy of the map, which must
 * happen before the game that reads it is created. The last two look at the configuration alone:
 * the fallbacks for scores and snowball counts, and the errors for a broken map.
 */
#include "Game/common/playtest/Pickups.h"
#include "Game/common/playtest/Throwing.h"
#include "Game/common/snowball/SnowballField.h"
#include "Game/g1011/server/Define.h"
#include "engine_base/define/BlockID.h"
#include "engine_base/define/ItemID.h"
#include "engine_server/messages/IMessages.h"
#include "host/server/DroppedItems.h"
#include "host/server/PaidPickupApi.h"
#include "standin/platform/PayService.h"
#include "support/MatchChecks.h"

namespace gamelayer::g1011 {

using common::SnowballConfig;
using common::SnowballField;
using common::SnowballSpeed;
using common::SurvivalScores;

namespace {

using namespace IMessages;
using namespace playtest;
using namespace test;
using namespace testing;

// This block lies in team 2's part, so Bob can rebuild it and Ann can shoot at it from across.
constexpr Vector3i planks{3, 64, 0};

// Throws until a hit no longer lands, as on a dead victim. At 2 damage a throw, 20 health last for
// ten hits. A teammate cannot be hit at all, so there the loop ends at once.
void shootOut(const Actor& thrower, const Actor& victim) {
    while (Throwing::hitPlayer(thrower, victim)) {
    }
}

TEST(SnowballBattle, PlaysFromTheFirstLoginToTheStop) {
    Playtest game{"g1011", {.prepare = rewardEachCamp}};
    // The sign is not set up with the room: no block is placed until players have logged in.
    EXPECT_THAT(game.callTexts({"setInitPos", "setBlock"}), ElementsAre("setInitPos([-10,64,0])"));
    // The map has no team 5, and Cat is put at team 1's place, which makes Cat Ann's teammate for
    // the rest of the test.
    const Actor ann = game.joinTeam(1), bob = game.joinTeam(2), cat = game.joinTeam(5), dan = game.joinTeam(2);
    EXPECT_THAT(game.callTexts({"setBlock", "resetSignText"}),
                ElementsAre("setBlock([-14,64,1], 63, 0, 0, true)", R"(resetSignText([-14,64,1], 1, "00:00"))"));
    EXPECT_EQ(bob.position(), (Vector3{10, 64.5, 0}));
    EXPECT_EQ(cat.position(), (Vector3{-10, 64.5, 0}));
    EXPECT_THAT(bob.screen().showName, EndsWith("bob▢FF0000FF[Blue]"));
    EXPECT_EQ(ann.itemCount(BlockID::TNT), 1);
    // Before play a throw is refused, a block cannot be placed, and a snowball that hits the snow
    // at [5,63,0] anyway must leave it there.
    EXPECT_FALSE(Throwing::mayThrow(game, ItemID::SNOWBALL));
    EXPECT_FALSE(ann.placeBlock({-5, 64, 0}, BlockID::BLOCK_SNOW));
    Throwing::hitBlock(game, ann, ItemID::SNOWBALL, {5, 63, 0});
    game.run(3s);
    EXPECT_THAT(game.callTexts({"sendStartGame"}), ElementsAre("sendStartGame(4)"));

    game.runUntilMessage(msgGameStart);
    EXPECT_THAT(game.calls("setBlockToAir"), IsEmpty());
    EXPECT_EQ(game.joinTeam(1).screen().gameOverCode, GameOverCode::GameStarted);
    EXPECT_FALSE(Throwing::hitPlayer(ann, cat));
    // Bob loses 2 to the snowball, nothing to the blow or the explosion, and 3 to the void: 20 - 2
    // - 3 = 15.
    Throwing::hitPlayer(ann, bob);
    ann.hit(bob, 7);
    bob.suffer(7, "explosion");
    bob.suffer(3, "outOfWorld");
    EXPECT_EQ(bob.body().getHealth(), 15);

    shootOut(bob, cat);
    EXPECT_THAT(game.callTexts({"broadCastPlayerLifeStatus"}), ElementsAre("broadCastPlayerLifeStatus(1003, false)"));
    // Cat is the first to die and keeps the score for no deaths, 1, in place of real kills.
    EXPECT_EQ(cat.lastPlayerSettlement()["kills"].integer(), 1);
    game.run(10s);
    // The dead get no more snowballs, while Ann's stock goes on growing.
    EXPECT_EQ(cat.itemCount(ItemID::SNOWBALL), 1);
    game.run(60s);
    EXPECT_EQ(ann.itemCount(ItemID::SNOWBALL), 1 + 4 + 5 * 8);
    // Cat's death leaves one Red player against two Blue, and the last number is Bob's score of 2
    // for that kill.
    EXPECT_EQ(argumentsOf(game, SnowballField::msgGameData, bob.rakssid()).back(),
              "▢FFFF0000Red : 1▢FFFFFFFF - ▢FF0000FFBlue : 2▢FFFFFFFF - \t2");

    // Dan has to fall before Bob. His death leaves Bob as the last of Blue, and Bob's death then
    // decides the match.
    shootOut(ann, dan);
    shootOut(ann, bob);
    EXPECT_THAT(argumentsOf(game, msgDoubleKill), ElementsAre("▢FFFF0000[Red]▢FFFFFFFFann"));
    EXPECT_THAT(argumentsOf(game, msgWinnerInfo), ElementsAre("▢FFFF0000[Red]"));
    // The last loser is rewarded on his own, as of rank 10, but sees only the result of all.
    EXPECT_THAT(bob.screen().playerSettlements, IsEmpty());
    EXPECT_EQ(bob.lastSettlement()["own"]["gold"].integer(), 10);
    std::vector<std::string> table;
    for (const Field& item : ann.lastSettlement()["players"].items())
        table.push_back(item["name"].text() + " " + item["kills"].text() + " " + item["isWin"].text());
    // The middle number is the survival score: Cat died first with 1, Dan second with 2, Bob third
    // with 4, and Ann outlived three deaths for 6. Cat wins with the team in spite of having died.
    EXPECT_THAT(table, ElementsAre("ann 6 1", "cat 1 1", "bob 4 0", "dan 2 0"));

    expectClose(game, {ann, bob, cat, dan}, msgGameOverWin);
    EXPECT_EQ(reportOf(game, ann),
              (MatchReport{.kills = 6, .rank = 1, .integral = 12, .isWin = true, .isCount = true}));
    EXPECT_EQ(campsOf(game, ann, bob), 2);
    EXPECT_THAT(soundsOf(game), ElementsAre(10006));
    EXPECT_THAT(soundsOf(game, bob.rakssid()), ElementsAre(10007, 10024));
}

TEST(SnowballBattle, APlayerMovesAndBuildsOnlyOverHisOwnPart) {
    Playtest game{"g1011"};
    const Actor ann = game.joinTeam(1), bob = game.joinTeam(2);
    // Fractions are cut toward zero, so -15.9 counts as -15, inside the part, and -2.9 as -2, just
    // outside it. Height 500 is no obstacle, and below the part, from 62.9 downward, the sides no
    // longer matter.
    const std::pair<Vector3, bool> moves[] = {
        {{-15.9, 64, 5.9}, true}, {{-2.9, 64, 0}, false}, {{-5, 63, 6}, false},
        {{-5, 500, 0}, true},     {{40, 62.9, 40}, true}, {{0, 0, 0}, true},
    };
    for (const auto& [to, isAllowed] : moves) EXPECT_EQ(ann.move(to), isAllowed) << PrintToString(to);

    game.runUntilMessage(msgGameStart);
    // For building, too, the columns of the part count and not its height: [15,1,-5] lies far
    // below the floor. The other side is refused, and so is TNT even over his own part.
    EXPECT_TRUE(bob.placeBlock({15, 1, -5}, BlockID::BLOCK_SNOW));
    EXPECT_FALSE(bob.placeBlock({-5, 64, 0}, BlockID::BLOCK_SNOW));
    EXPECT_FALSE(bob.placeBlock({5, 64, 0}, BlockID::TNT));
    EXPECT_FALSE(bob.breakBlock(planks));
    // The two events differ in their reason alone: planks from a broken block are suppressed,
    // dropped ones appear.
    EXPECT_FALSE(game.raise<host::EntityItemSpawnEvent>(BlockID::PLANKS, 0, "break.block"));
    EXPECT_TRUE(game.raise<host::EntityItemSpawnEvent>(BlockID::PLANKS, 0, "drop"));
}

TEST(SnowballBattle, AnObstacleStandsItsHitsAndLeavesASafePlace) {
    Playtest game{"g1011"};
    const Actor ann = game.joinTeam(1), bob = game.joinTeam(2);
    game.runUntilMessage(msgGameStart);
    // Tells whether the block is still there after one hit, so each call also uses up a hit.
    const auto standsAHit = [&](const Vector3i& block, int itemId = ItemID::SNOWBALL) {
        Throwing::hitBlock(game, ann, itemId, block);
        return game.host.world->getBlockId(block) != BlockID::AIR;
    };
    // The arrow must not count, for the planks stand two snowballs and go at the third.
    EXPECT_TRUE(standsAHit(planks, ItemID::ARROW));
    EXPECT_TRUE(standsAHit(planks));
    EXPECT_TRUE(standsAHit(planks));
    EXPECT_FALSE(standsAHit(planks));
    // The spent count stays with the position, so what Bob builds in the gap can no longer be shot
    // away.
    bob.placeBlock(planks, BlockID::BLOCK_SNOW);
    EXPECT_TRUE(standsAHit(planks));

    // Plain snow is no obstacle and leaves no count behind, so it goes at the first hit the second
    // time as well.
    for (int time = 0; time < 2; ++time) {
        bob.placeBlock({5, 64, 0}, BlockID::BLOCK_SNOW);
        EXPECT_FALSE(standsAHit({5, 64, 0}));
    }
}

TEST(SnowballBattle, ProducersDropByTheirRhythmAndLevelEvenForAnEmptyTeam) {
    const EditedMap map{"g1011"};
    // Team 3 has no producers, which is logged once. Team 4 gets one without levels, and nobody
    // joins it, yet its sign has to count down.
    map.replace("teams:\n", R"(teams:
  - {id: 3, name: Bare, initPos: [0, 0, 0], area: [[0, 0, 0]]}
  - {id: 4, name: Idle, initPos: [0, 0, 0], area: [[0, 0, 0]], produce: [
      {id: 1, pos: [1, 1, 1], life: 5, interval: 61, enableCD: true, signPos: [-1.5, 2, 2], lv: []}]}
)");
    Playtest game{"g1011", {.map = map.path()}};
    EXPECT_THAT(game.logLines("ProduceConfig is nil"), SizeIs(1));
    game.joinTeam(1);
    game.joinTeam(3);
    game.runUntilMessage(msgGameStart);
    // The signs set up at login would shift the positions in the list of sign texts below.
    game.trace.clear();
    const auto began = game.scheduler.milliseconds();
    game.run(119s);

    std::map<int, std::vector<std::pair<std::int64_t, int>>> drops;
    for (const auto& drop : game.calls("spawnItemInWorld"))
        drops[drop[0].integer()].emplace_back((drop.milliseconds - began) / 1000, drop[1].integer());
    // Only TNT and snow turn up, so the producer without levels has dropped nothing.
    EXPECT_THAT(drops, ElementsAre(Key(BlockID::TNT), Pair(BlockID::BLOCK_SNOW, SizeIs(12))));
    // The second level begins on second 44, in time for that drop, and stays.
    EXPECT_THAT(drops[BlockID::TNT], ElementsAre(Pair(14, 1), Pair(29, 1), Pair(44, 3), Pair(59, 3), Pair(74, 3),
                                                 Pair(89, 3), Pair(104, 3), Pair(119, 3)));
    EXPECT_THAT(game.calls("spawnItemInWorld").at(0),
                Call("spawnItemInWorld(80, 2, 0, 600, [14,64,0], [0,0,0], false, false)"));
    const auto signs = game.callTexts({"resetSignText"});
    // The sign position -1.5 is cut to -1. A rest of 60 seconds reads 1:0, for minutes and seconds
    // are not padded.
    EXPECT_EQ(signs.at(1), R"(resetSignText([-1,2,2], 1, "1:0"))");
    EXPECT_EQ(signs.at(16), R"(resetSignText([-14,64,1], 1, "0:5"))");
}

TEST(SnowballBattle, TntIsOfferedPaidAndGrantedAndLocksPickupsForAWhile) {
    Playtest game{"g1011"};
    const Actor ann = game.joinTeam(1), bob = game.joinTeam(2);
    auto& diamonds = game.platform.service<standin::PayService>().balances(ann.userId()).diamondBlues;
    // Ann can pay the price of 5 once and keeps 2, while Bob is given no balance.
    diamonds = 7;
    game.runUntil([&] { return Pickups::find(game, BlockID::TNT) != nullptr; }, "a drop of TNT");
    const auto tnt = Pickups::find(game, BlockID::TNT), snow = Pickups::find(game, BlockID::BLOCK_SNOW);

    // Bob gets the offer but cannot pay, so he keeps the one TNT he started with and the item
    // stays in the world for Ann.
    EXPECT_FALSE(Pickups::pickUp(game, bob, *tnt));
    Pickups::acceptOffer(bob);
    EXPECT_EQ(bob.itemCount(BlockID::TNT), 1);
    EXPECT_NE(Pickups::find(game, BlockID::TNT), nullptr);

    game.trace.clear();
    EXPECT_FALSE(Pickups::pickUp(game, ann, *tnt));
    // The second touch meets the lock, so the calls below hold a single offer.
    EXPECT_FALSE(Pickups::pickUp(game, ann, *tnt));
    Pickups::acceptOffer(ann);
    // Consent to buy anything but TNT must not lead to a payment.
    ann.raise<host::PlayerBuyPickupItemEvent>(BlockID::BLOCK_SNOW, snow->hashCode());
    const std::string id = tnt->hashCode().text();
    EXPECT_THAT(game.callTexts({"sendPickUpItemOrder", "pickupItemPay", "setDead"}),
                ElementsAre("sendPickUpItemOrder(100, " + id + ", 46, 5, 1)",
                            "pickupItemPay(100, 46, 0, 1, 5, " + id + ", 1)", "setDead(" + id + ")"));
    EXPECT_EQ(ann.itemCount(BlockID::TNT), 2);
    EXPECT_EQ(diamonds, 2);

    // Who has paid gets his TNT even if the item has gone meanwhile.
    bob.raise<host::PlayerBuyPickupItemResultEvent>(true, BlockID::TNT, 0, 1, 5.0, tnt->hashCode());
    EXPECT_EQ(bob.itemCount(BlockID::TNT), 2);

    // The lock outlasts the purchase: after 4 seconds Ann still cannot take the snow, and after
    // the fifth she can.
    game.run(4s);
    EXPECT_FALSE(Pickups::pickUp(game, ann, *snow));
    game.run(1s);
    // Whoever follows Ann is refused, although she herself may pick up the same snow right after.
    EXPECT_FALSE(Pickups::pickUp(game, game.follow(ann), *snow));
    EXPECT_TRUE(Pickups::pickUp(game, ann, *snow));
}

TEST(SnowballBattle, ADeathBeforePlaySendsOffAndTheOnlyTeamWinsAtOnce) {
    Playtest game{"g1011"};
    const Actor ann = game.joinTeam(1), bob = game.joinTeam(2), cat = game.joinTeam(1);
    // Both fall before play. That leaves team 1 with Ann alone, so the match ends at its start and
    // she wins.
    for (const Actor& actor : {bob, cat}) actor.fallOutOfWorld();
    EXPECT_EQ(bob.screen().gameOverMessage.value().number, msgGameOverDeath.number);

    game.runUntilMessage(msgGameOverByLittle);
    EXPECT_EQ(ann.lastSettlement()["own"]["isWin"].integer(), 1);
    expectClose(game, {ann}, msgGameOverWin);
}

TEST(SnowballBattle, ALeaverCountsOnceAndIsReportedWithRealKills) {
    const EditedMap map{"g1011"};
    // The edited scores have no entry for 0 deaths, so a player starts without a survival score
    // and the first to die shows no kills at all.
    map.replace("{0: 1, 1: 2, 2: 4, 3: 6, 7: 20}", "{1: 2, 7: 20}");
    Playtest game{"g1011", {.map = map.path()}};
    const Actor ann = game.joinTeam(1), bob = game.joinTeam(2), cat = game.joinTeam(2), dan = game.joinTeam(1),
                eve = game.joinTeam(1);
    game.runUntilMessage(msgGameStart);
    shootOut(ann, cat);
    EXPECT_FALSE(cat.lastPlayerSettlement()["kills"].exists());
    cat.leave();
    ann.leave();
    // Eve dies by her own hand, and her points stay 0.
    eve.body().die(&eve.body());
    bob.reconnect();

    // Dan and Bob are still alive on different teams, so the match ends without a winner.
    game.runUntilMessage(msgNoTeamWins);
    // Cat and Eve make two deaths. The edited scores have no entry for 2, so Dan gets the 20 that
    // stands at 7.
    EXPECT_EQ(dan.lastSettlement()["own"]["kills"].integer(), 20);
    EXPECT_THAT(eve.lastSettlement()["own"]["points"], IsJson(R"({"1": 0, "4": 0})"));
    expectClose(game, {bob, dan, eve}, msgGameOver);
    // Ann left alive, and her report shows the one player she really shot, not a survival score.
    EXPECT_EQ(reportOf(game, ann), (MatchReport{.kills = 1, .rank = 4, .integral = 1}));
}

TEST(SnowballConfig, ScoresAndStaircasesFallBack) {
    const Field config{Object{{"scores", Object{{"0", 1}, {"7", 20}}},
                              {"winScore", 10},
                              {"spp0", Array{Array{120, 3}, Array{30, 2}}},
                              {"spp1", Array{}},
                              {"spp2", Array{}}},
                       "config.yml"};
    const SurvivalScores scores{config["scores"], config["winScore"]};
    // Nine deaths lie beyond the highest entry, 7, and get its 20. For a winner the 10 is added: 1
    // + 10 = 11.
    EXPECT_EQ(scores.getScore(9), 20);
    EXPECT_EQ(scores.getScore(0, true), 11);

    const SnowballSpeed speed{config};
    // Each case holds the staircase, the second and the expected count. The steps are listed out
    // of order on purpose: below 30 seconds the count is 1, from 30 it is 2, from 120 it is 3. An
    // empty staircase gives 1, and the missing number 5 falls back to the first.
    const std::array<int, 3> cases[] = {{0, 29, 1}, {0, 119, 2}, {0, 120, 3}, {1, 120, 1}, {5, 120, 3}};
    for (const auto& [spp, second, count] : cases)
        EXPECT_EQ(speed.getSnowballCount(static_cast<std::size_t>(spp), second), count) << spp << " at " << second;
}

TEST(SnowballBattle, ABrokenMapFailsAtInit) {
    // Each case holds the text to replace, its replacement and the full error. A renamed key is
    // reported as missing, at the line of the map or list that should hold it.
    const std::array<std::array<std::string, 3>, 7> cases{{
        {"- id: 1 ", "- id: 3 ", "config.yml:19: teams: expected a team with the id 1, found none"},
        {"[[15, 70, 5], [3, 63, -5]]", "[]", "config.yml:38: teams[1].area: expected at least one entry, found none"},
        {"interval: 9", "interval: -1",
         "config.yml:44: teams[1].produce[0].interval: expected whole seconds, 0 or more, found \"-1\""},
        {"[1, 5, 6]", "[1, 5]", "config.yml:15: TNTPrice: expected 3 numbers, found 2"},
        {"obstacle:", "obstacles:", "config.yml:1: obstacle: expected a list, found nothing"},
        {"scores:", "points:", "config.yml:1: scores: expected a map, found nothing"},
        {"spp2", "spp3", "config.yml:56: snowballSpeed.spp2: expected a list, found nothing"},
    }};
    for (const auto& [from, to, error] : cases) expectInitError("g1011", from, to, error);
}

} // namespace
} // namespace gamelayer::g1011
