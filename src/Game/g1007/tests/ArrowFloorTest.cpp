/*
 * Plays the arrow floor against a simulated host, from login to the closing of the room. Actors
 * join, time is run up to a message, and hits, falls and logouts are then set off by hand. Checks
 * read the recorded host calls, the players' screens and the final reports. As kills stand for the
 * deaths of the whole match, the same number is expected for winner and losers.
 */
#include "Game/common/playtest/Throwing.h"
#include "Game/g1007/server/Define.h"
#include "engine_base/define/BlockID.h"
#include "engine_base/define/ItemID.h"
#include "engine_server/messages/IMessages.h"
#include "host/server/Projectiles.h"
#include "support/MatchChecks.h"

namespace gamelayer::g1007 {
namespace {

using namespace IMessages;
using namespace playtest;
using namespace test;
using namespace testing;

constexpr Vector3i floorBlock{5, 63, 5};

// One match with a latecomer, an elimination and a winner, checked at each phase.
TEST(ArrowFloor, PlaysFromTheFirstLoginToTheStop) {
    Playtest game{"g1007", {.prepare = rewardEachCamp}};
    EXPECT_THAT(game.callTexts({"setInitPos", "setWorldTime"}),
                ElementsAre("setInitPos([2,90,0])", "setWorldTime(6000)"));
    auto [ann, bob] = game.join<2>();
    EXPECT_EQ(bob.position(), (Vector3{0, 90.5, 2}));
    EXPECT_EQ(bob.itemCount(ItemID::BOW), 0);
    EXPECT_THAT(argumentsOf(game, msgWelcomePlayer, ann.rakssid()), ElementsAre("#34#"));

    game.runUntilMessage(msgReadyHint);
    EXPECT_THAT(game.callTexts({"sendStartGame", "sendGameStatus"}),
                ElementsAre("sendStartGame(2)", "sendGameStatus(0, 1)"));
    EXPECT_EQ(bob.position(), (Vector3{2, 64.5, 8}));
    EXPECT_THAT(game.calls("addEchantmentItem").at(0), Call("addEchantmentItem(100, 261, 1, 0, [[51,1]])"));
    // Joins after the ready hint, so he skips the waiting place and is armed at once.
    const Actor cat = game.join();
    EXPECT_EQ(cat.position(), (Vector3{2, 64.5, 2}));
    EXPECT_EQ(cat.itemCount(ItemID::BOW), 1);
    EXPECT_EQ(cat.itemCount(ItemID::ARROW), 1);
    EXPECT_FALSE(ann.hit(bob));
    EXPECT_FALSE(Throwing::mayThrow(game, ItemID::SNOWBALL));
    // Too early to count; the empty list of removed blocks further down covers this arrow as well
    // as the snowball.
    Throwing::hitBlock(game, ann, ItemID::ARROW, floorBlock);

    game.runUntilMessage(msgGameStart);
    EXPECT_EQ(game.join().screen().gameOverCode, GameOverCode::GameStarted);
    EXPECT_TRUE(Throwing::mayThrow(game, ItemID::SNOWBALL));
    EXPECT_FALSE(ann.breakBlock(floorBlock));
    EXPECT_FALSE(ann.placeBlock({5, 64, 5}, BlockID::STONE));
    Throwing::hitBlock(game, ann, ItemID::SNOWBALL, floorBlock);
    EXPECT_THAT(game.calls("setBlockToAir"), IsEmpty());
    // The negative x shows that fractions are cut toward zero: -0.9 gives block 0, not -1.
    game.raise<host::EntityHitEvent>(ItemID::ARROW, Vector3{-0.9, 63.9, 5.5}, EntityId{});
    EXPECT_THAT(game.callTexts({"setBlockToAir"}), ElementsAre("setBlockToAir([0,63,5])"));

    game.run(10s);
    const auto tips = argumentsOf(game, Messages::msgGameData, ann.rakssid());
    // One tip a second. The tenth shows 120 - 10 = 110 seconds left and the first point, earned
    // for ten seconds alive.
    ASSERT_THAT(tips, SizeIs(10));
    EXPECT_EQ(tips[8], "3/3\t111\t0");
    EXPECT_EQ(tips[9], "3/3\t110\t1");

    cat.fallOutOfWorld();
    EXPECT_THAT(cat.lastPlayerSettlement(), IsJson(R"({"name": "cat", "rank": 1, "isWin": 0, "points": {"3": 10},
        "kills": 1, "gold": 10, "available": 3, "hasGet": 1, "vip": 0, "adSwitch": 1})"));
    game.run(60s);
    // Large enough to kill even after the mode has divided it.
    ann.hit(bob, 60);
    // Bob's death decides the match, so he gets no settlement of his own as cat did, only the
    // common one.
    EXPECT_THAT(bob.screen().playerSettlements, IsEmpty());
    EXPECT_THAT(argumentsOf(game, msgWinnerInfo), ElementsAre("ann"));
    EXPECT_EQ(ann.lastSettlement()["own"]["isWin"].integer(), 1);
    EXPECT_THAT(cat.lastSettlement()["own"]["points"], IsJson(R"({"3": 10})"));

    expectClose(game, {ann, bob, cat}, msgGameOverWin);
    // Two deaths make kills 2 for all, and ann's 11 are 1 for bob's death and 10 for the win.
    EXPECT_EQ(reportOf(game, ann),
              (MatchReport{.kills = 2, .rank = 1, .integral = 11, .isWin = true, .isCount = true}));
    EXPECT_EQ(reportOf(game, cat), (MatchReport{.kills = 2, .rank = 3, .isCount = true}));
    EXPECT_EQ(campsOf(game, ann, bob), 3);
    EXPECT_THAT(soundsOf(game), IsEmpty());
    EXPECT_THAT(soundsOf(game, bob.rakssid()), ElementsAre(10021, 10024));
}

TEST(ArrowFloor, OnlyAFallDoesItsFullDamage) {
    Playtest game{"g1007"};
    auto [ann, bob] = game.join<2>();
    game.runUntilMessage(msgGameStart);
    // The first entry is spelled out as a pair to fix the type; the others can then be plain
    // braces.
    for (const auto& [type, taken] : {std::pair{"thrown", 1.2}, {"arrow", 2.0}, {"outOfWorld", 6.0}}) {
        // Read anew for each hit, so damage from the hits before does not enter the difference.
        const double before = bob.body().getHealth();
        ann.hit(bob, 6, type);
        EXPECT_NEAR(before - bob.body().getHealth(), taken, 1e-9) << type;
    }
}

// Being reported as a winner and being shown as one are separate: all three get the points, but no
// result marks a winner.
TEST(ArrowFloor, WhenTheTimeRunsOutEverySurvivorIsReportedAsAWinnerButNoneIsOne) {
    Playtest game{"g1007"};
    auto [ann, bob, cat] = game.join<3>();
    game.runUntilMessage(msgNoPlayerWins);
    // The last second still counts, after the twenty points for surviving.
    EXPECT_EQ(argumentsOf(game, Messages::msgGameData, ann.rakssid()).back(), "3/3\t0\t32");
    for (const Field& item : ann.lastSettlement()["players"].items()) EXPECT_EQ(item["isWin"].integer(), 0);

    // A death after the end still raises the common kills to 1, but cat keeps his rank, his win
    // and his 10 points, and gets no point for hitting himself.
    cat.hit(cat, 60);
    expectClose(game, {ann, bob, cat}, msgGameOver);
    EXPECT_THAT(cat.screen().playerSettlements, IsEmpty());
    EXPECT_EQ(reportOf(game, cat),
              (MatchReport{.kills = 1, .rank = 1, .integral = 10, .isWin = true, .isCount = true}));
}

TEST(ArrowFloor, AHitThatKillsCountsForItsDealerEvenWhereTheHostCallsItNoKill) {
    Playtest game{"g1007"};
    auto [ann, bob, cat] = game.join<3>();
    game.runUntilMessage(msgGameStart);
    // The false says that the host does not call it a kill, yet ann is named as the one who hit.
    game.raise<host::PlayerDieEvent>(bob.body(), false, &ann.body());
    cat.fallOutOfWorld();

    expectClose(game, {ann, bob, cat}, msgGameOverWin);
    EXPECT_EQ(reportOf(game, ann).integral, 1 + 10);
    EXPECT_EQ(reportOf(game, cat).integral, 0);
}

// Bob dies while waiting: he is sent off without a reward, and the next to join stands where he
// stood.
TEST(ArrowFloor, ADeathBeforePlaySendsOffAndFreesThePlaces) {
    Playtest game{"g1007"};
    auto [ann, bob] = game.join<2>();
    bob.die();
    EXPECT_EQ(bob.screen().gameOverMessage.value().number, msgGameOverDeath.number);
    game.runUntil([&] { return !bob.isConnected(); }, "his logout");
    const Actor cat = game.join();
    EXPECT_EQ(cat.position(), bob.position());
    cat.leave();

    // Only ann is left at the start, so the match ends for want of players and she wins it.
    game.runUntilMessage(msgGameOverByLittle);
    EXPECT_EQ(ann.lastSettlement()["own"]["isWin"].integer(), 1);
    expectClose(game, {ann}, msgGameOverWin);
    EXPECT_EQ(timesRewarded(game, bob), 0);
}

TEST(ArrowFloor, LeaversDecideTheMatchAndAReturnDoesNotUndoAFall) {
    Playtest game{"g1007"};
    auto [ann, bob, cat, dan] = game.join<4>();
    game.runUntilMessage(msgGameStart);
    cat.fallOutOfWorld();
    cat.reconnect();
    dan.leave();
    game.run(1s);
    // Three present of the four who began, since cat is back in the room. He is still out, which
    // is why bob's leaving below makes ann the winner.
    EXPECT_THAT(argumentsOf(game, Messages::msgGameData, cat.rakssid()), ElementsAre("3/4\t119\t0"));

    bob.leave();
    EXPECT_THAT(argumentsOf(game, msgWinnerInfo), ElementsAre("ann"));
    expectClose(game, {ann, cat}, msgGameOverWin);
    // Cat's fall is the only death counted; leaving is none.
    EXPECT_EQ(reportOf(game, bob), (MatchReport{.kills = 1, .rank = 3}));
}

// With nobody left there are too few to start and also no winner, so both messages go out, but
// there is no one to settle with.
TEST(ArrowFloor, AnEmptiedRoomStillCloses) {
    Playtest game{"g1007"};
    game.join().leave();
    game.runUntilStopped();
    EXPECT_EQ(game.timesSent(msgGameOverByLittle), 1);
    EXPECT_EQ(game.timesSent(msgNoPlayerWins), 1);
    EXPECT_THAT(game.calls("sendGameSettlement"), IsEmpty());
}

TEST(ArrowFloor, ABrokenMapFailsAtInit) {
    expectInitError(
        "g1007", "gameTime:", "playTime:", "config.yml:1: gameTime: expected whole seconds, 0 or more, found nothing");
    // The old list moves under an unused key, so the file stays readable and only the empty list
    // is at fault.
    expectInitError("g1007", "teleportPos:", "teleportPos: []\nunused:",
                    "config.yml:13: teleportPos: expected at least one entry, found none");
}

} // namespace
} // namespace gamelayer::g1007
