/*
 * Plays whole matches of the vanishing floor with simulated players and checks what they see and
 * what the host is told. A test usually lets players join, runs the game to the start hint, moves
 * or drops them, and compares the recorded calls, messages and settlements. Time moves on by the
 * amounts that a test runs, so a check can sit one millisecond on either side of a limit. Recorded
 * calls add up until the trace is cleared, which is why later lists repeat earlier entries.
 */
#include "Game/g1010/server/Define.h"
#include "engine_base/define/BlockID.h"
#include "engine_server/messages/IMessages.h"
#include "support/MatchChecks.h"

namespace gamelayer::g1010 {
namespace {

using namespace IMessages;
using namespace playtest;
using namespace test;
using namespace testing;

bool isGone(const Playtest& game, const Vector3i& block) {
    return game.host.world->getBlockId(block) == BlockID::AIR;
}

TEST(VanishingFloor, PlaysFromTheFirstLoginToTheStop) {
    Playtest game{"g1010"};
    EXPECT_THAT(game.callTexts({"setNeedFoodStats", "setInitPos"}),
                ElementsAre("setNeedFoodStats(false)", "setInitPos([10,70,10])"));
    auto [ann, bob, cat] = game.join<3>();
    EXPECT_EQ(ann.position(), (Vector3{10, 70.5, 10}));
    EXPECT_THAT(argumentsOf(game, msgWelcomePlayer, ann.rakssid()), ElementsAre("#59#"));
    // The stone is given before play to show that the start empties the inventory: the count is 0
    // further down.
    ann.body().give({BlockID::STONE, 0, 1});
    game.runUntilMessage(Messages::gamePrepareHint);
    // The height picks the floor in the status line. 60 is the map's value for F3 and reads 3F,
    // while 39 is too low for a floor and reads 0F.
    bob.move({3, 60, 3});
    cat.move({3, 39, 3});

    game.runUntilMessage(Messages::gameStartHint);
    EXPECT_EQ(game.timesSent(Messages::msgPvpEnableAfter), 4);
    // Bob and Cat have moved by now, yet moves before the start take no floor.
    EXPECT_THAT(game.calls("setBlockToAir"), IsEmpty());
    std::vector<std::string> roles;
    for (const auto& sent : game.messages(Messages::becomeRole)) roles.push_back(sent[4].text());
    EXPECT_THAT(roles, ElementsAre("#66#", "#65#", "#65#"));
    EXPECT_EQ(ann.itemCount(BlockID::STONE), 0);
    EXPECT_EQ(game.join().screen().gameOverCode, GameOverCode::GameStarted);
    EXPECT_FALSE(ann.breakBlock({1, 69, 1}));
    // The hit is accepted but costs nothing: Bob keeps his 20 health.
    EXPECT_TRUE(ann.hit(bob, 20));
    EXPECT_EQ(bob.body().getHealth(), 20);

    game.run(4s);
    // Four seconds bring two status lines, at seconds 1 and 3, and the last number is that second.
    EXPECT_THAT(argumentsOf(game, Messages::gameDataHint, bob.rakssid()),
                ElementsAre("1\t1\t0\t0\t3F\t1", "1\t1\t0\t0\t3F\t3"));
    EXPECT_EQ(argumentsOf(game, Messages::gameDataHint, cat.rakssid()).back(), "1\t1\t0\t0\t0F\t3");
    cat.fallOutOfWorld();
    // For a fallen player "kills" holds the seconds he lasted: 4 here, and 4 + 20 = 24 for Bob.
    // Ann does not fall, so hers stays 0 and her 45 shows up as points.
    EXPECT_EQ(cat.lastPlayerSettlement()["kills"].integer(), 4);
    game.run(20s);
    bob.fallOutOfWorld();
    game.run(1s);
    EXPECT_EQ(argumentsOf(game, Messages::gameDataHint, bob.rakssid()).back(), "1\t0\t0\t0\t3F\t25");

    game.runUntilMessage(Messages::msgWinnerInfo);
    const Field own = ann.lastSettlement()["own"];
    EXPECT_EQ(own["isWin"].integer(), 1);
    EXPECT_EQ(own["kills"].integer(), 0);
    EXPECT_THAT(own["points"], IsJson(R"({"3": 45})"));
    EXPECT_EQ(bob.lastSettlement()["own"]["isWin"].integer(), 0);
    EXPECT_EQ(bob.lastSettlement()["own"]["kills"].integer(), 24);

    expectClose(game, {ann, bob, cat}, msgGameOverWin);
    EXPECT_EQ(reportOf(game, ann), (MatchReport{.rank = 1, .integral = 45, .type = 1, .isWin = true, .isCount = true}));
    EXPECT_EQ(reportOf(game, bob), (MatchReport{.rank = 2, .integral = 24, .type = 1, .isCount = true}));
    EXPECT_THAT(soundsOf(game), IsEmpty());
    EXPECT_THAT(soundsOf(game, bob.rakssid()), ElementsAre(10012, 10024));
}

TEST(VanishingFloor, TheFloorGoesBehindAWalkerAndUnderAnIdler) {
    Playtest game{"g1010"};
    auto [walker, idler] = game.join<2>();
    game.runUntilMessage(Messages::gameStartHint);
    idler.move({15.5, 70, 15.5});
    // The walker had never moved, so that move took the nine blocks at the start.
    EXPECT_TRUE(isGone(game, {9, 69, 11}));
    game.trace.clear();

    // The walker now stands on [1,69,1]. After 15 ms a step to the next block leaves it in place;
    // the move at 16 ms takes it.
    walker.move({1.5, 70, 1.5});
    game.run(15ms);
    walker.move({2.5, 70, 1.5});
    game.run(1ms);
    EXPECT_FALSE(isGone(game, {1, 69, 1}));
    walker.move({2.6, 70, 1.5});
    // This makes 16 + 133 = 149 ms since the idler's last move, and his floor still holds. At 150
    // ms the walker's next move takes the nine blocks around the idler, x and z from 14 to 16.
    game.run(133ms);
    walker.move({2.7, 70, 1.5});
    // A move to the zero point must not count as a step off [2,69,1], or more than ten blocks
    // would be gone below.
    walker.move(VectorUtil::ZERO);
    EXPECT_THAT(game.callTexts({"setBlockToAir"}), ElementsAre("setBlockToAir([1,69,1])"));

    game.run(1ms);
    walker.move({2.8, 70, 1.5});
    EXPECT_THAT(game.calls("setBlockToAir"), SizeIs(10));
    EXPECT_TRUE(isGone(game, {14, 69, 14}) && isGone(game, {16, 69, 16}));

    // A negative whole coordinate belongs to the next lower block.
    walker.move({-2, 70, 1});
    game.run(16ms);
    walker.move({5, 70, 5});
    EXPECT_THAT(game.calls("setBlockToAir"), Contains(Call("setBlockToAir([-3,69,1])")));

    walker.fallOutOfWorld();
    game.run(1s);
    // The walker is out, so the floor at his last place stays although he moves on a second later.
    walker.move({7, 70, 7});
    EXPECT_FALSE(isGone(game, {5, 69, 5}));
}

TEST(VanishingFloor, OnlyTheDestroyerLaysTntAndOnlyEveryTenSeconds) {
    Playtest game{"g1010"};
    auto [destroyer, runner] = game.join<2>();
    game.runUntilMessage(Messages::gameStartHint);
    // The login order does not tell who becomes the destroyer, so the first role message decides
    // and the two names are swapped to fit.
    if (game.messages(Messages::becomeRole).at(0)[0].int64() != destroyer.rakssid().value())
        std::swap(destroyer, runner);

    game.run(10s);
    destroyer.move({1, 70, 1});
    game.run(1ms);
    runner.move({15, 70, 15});
    destroyer.move({2, 70, 1});
    EXPECT_THAT(
        game.callTexts({"setBlock", "fireTNT"}),
        ElementsAre("setBlock([2,69,1], 46, 0, 0, true)", "setBlock([2,68,1], 24, 0, 0, true)", "fireTNT([2,69,1])"));

    // Half a second later he is still on the same block, and nothing more is lit. Once he has
    // walked off to x 3 and 4 the same TNT has been lit one more time, and its block is still not
    // air.
    game.run(500ms);
    destroyer.move({2.5, 70, 1});
    EXPECT_THAT(game.calls("fireTNT"), SizeIs(1));
    game.run(20ms);
    destroyer.move({3, 70, 1});
    destroyer.move({4, 70, 1});
    EXPECT_THAT(game.callTexts({"fireTNT"}), ElementsAre("fireTNT([2,69,1])", "fireTNT([2,69,1])"));
    EXPECT_FALSE(isGone(game, {2, 69, 1}));

    // 500 + 20 + 9480 ms are exactly ten seconds since the TNT was laid, which is still too early.
    // One millisecond later the next step lays it.
    game.run(9480ms);
    destroyer.move({5, 70, 5});
    game.run(1ms);
    destroyer.move({6, 70, 5});
    EXPECT_THAT(game.callTexts({"fireTNT"}), ElementsAre(_, _, "fireTNT([6,69,5])"));
}

TEST(VanishingFloor, OnePlayerPlaysAloneAndIsShownAsTheWinnerWhenHeFalls) {
    Playtest game{"g1010"};
    auto [ann, bob] = game.join<2>();
    // Bob falls before play and is sent off with the death message. Ann then starts alone, for a
    // single player does not end this mode at the start.
    bob.fallOutOfWorld();
    EXPECT_EQ(bob.screen().gameOverMessage.value().number, msgGameOverDeath.number);
    game.runUntilMessage(Messages::gameStartHint);
    game.run(7s);
    ann.fallOutOfWorld();

    // The room is told that nobody wins and the report agrees, but Ann's own screen shows a win,
    // with her 7 seconds as kills.
    EXPECT_EQ(game.timesSent(msgNoPlayerWins), 1);
    EXPECT_THAT(ann.screen().playerSettlements, IsEmpty());
    EXPECT_EQ(ann.lastSettlement()["own"]["isWin"].integer(), 1);
    EXPECT_EQ(ann.lastSettlement()["own"]["kills"].integer(), 7);
    expectClose(game, {ann}, msgGameOverWin);
    EXPECT_FALSE(reportOf(game, ann).isWin);
}

TEST(VanishingFloor, OfSeveralSurvivorsTheLastToLogInIsNamed) {
    Playtest game{"g1010"};
    auto [ann, bob, cat] = game.join<3>();
    game.runUntilMessage(Messages::gameStartHint);
    game.run(44s);
    cat.fallOutOfWorld();
    game.runUntilMessage(Messages::msgWinnerInfo);
    // Ann and Bob both survive and both win, yet one name is announced, and Ann gets rank 2.
    EXPECT_THAT(argumentsOf(game, Messages::msgWinnerInfo), ElementsAre("bob"));
    EXPECT_EQ(ann.lastSettlement()["own"]["rank"].integer(), 2);
    EXPECT_EQ(ann.lastSettlement()["own"]["isWin"].integer(), 1);

    // Falling after the result is out does not spoil it: the survivors are still closed with the
    // message of a win.
    for (const Actor& survivor : {ann, bob}) survivor.fallOutOfWorld();
    expectClose(game, {ann, bob, cat}, msgGameOverWin);
    EXPECT_GT(experienceOf(game, bob), 0);
    EXPECT_EQ(experienceOf(game, bob), experienceOf(game, cat));
}

TEST(VanishingFloor, TheMatchEndsWhenNobodyIsLeft) {
    // The last player leaves once while the match is being prepared and once during play; both
    // must lead to one message without a winner and to a stop within 25 seconds.
    for (const host::MessageId leaveAt :
         std::array<host::MessageId, 2>{Messages::gamePrepareHint, Messages::gameStartHint}) {
        Playtest game{"g1010"};
        const Actor ann = game.join();
        game.runUntilMessage(leaveAt);
        ann.leave();
        game.run(25s);
        EXPECT_TRUE(game.hasStopped());
        EXPECT_EQ(game.timesSent(msgNoPlayerWins), 1);
    }
}

// Each case changes one piece of the map's text and expects an error that names the line, the key
// and what was found there.
TEST(VanishingFloor, ABrokenMapFailsAtInit) {
    expectInitError("g1010", "F3: 60, ", "", "config.yml:11: floorY.F3: expected a number, found nothing");
    expectInitError("g1010", "[10, 70, 10]", "[10, 70]", "config.yml:8: initPos: expected 3 numbers, found 2");
}

} // namespace
} // namespace gamelayer::g1010
