/*
 * Plays whole matches of the mode against a simulated host and checks calls, messages, positions
 * and settlements. The first test follows a match from cage to close; the others cover cage
 * rounding, a win before combat, a timeout and broken maps.
 */
#include "engine_base/define/BlockID.h"
#include "engine_server/messages/IMessages.h"
#include "support/MatchChecks.h"

namespace gamelayer::g1002 {
namespace {

using namespace server::IMessages;
using namespace playtest;
using namespace test;
using namespace testing;

TEST(SkyIslands, PlaysFromTheCagesToTheStop) {
    Playtest game{"g1002", {.prepare = rewardEachCamp}};
    auto [ann, bob, cat] = game.join<3>();
    EXPECT_EQ(bob.position(), (Vector3{0, 80.5, 30}));
    EXPECT_THAT(argumentsOf(game, msgWelcomePlayer, ann.rakssid()), ElementsAre("#57#"));
    // Two seconds are too short for the start to be sent, and the third brings it, with the number
    // of players as its argument.
    game.run(2s);
    EXPECT_THAT(game.calls("sendStartGame"), IsEmpty());
    game.run(1s);
    EXPECT_THAT(game.calls("sendStartGame"), ElementsAre(Call("sendStartGame(3)")));
    EXPECT_FALSE(ann.move({30, 70, 0}));

    game.runUntilMessage(msgReadyHint);
    // Each of the three cages takes 45 calls. The glass at z -31 belongs to a cage nobody holds,
    // so it must stay.
    EXPECT_THAT(game.calls("setBlockToAir"), SizeIs(3 * 45));
    EXPECT_EQ(game.host.world->getBlockId({1, 82, 31}), BlockID::AIR);
    EXPECT_EQ(game.host.world->getBlockId({1, 82, -31}), BlockID::GLASS);
    EXPECT_EQ(game.join().screen().gameOverCode, host::GameOverCode::GameStarted);
    EXPECT_TRUE(ann.move({30, 70, 0}));
    EXPECT_FALSE(ann.breakBlock({30, 69, 0}));
    EXPECT_FALSE(ann.hit(bob));

    game.runUntilPhase("GameTime");
    EXPECT_TRUE(ann.breakBlock({30, 69, 0}));
    // A chest holds even now that combat is open, while the ground block above it in this test
    // gives way.
    EXPECT_FALSE(ann.breakBlock({31, 70, 1}));
    ann.hit(bob, 0.5);
    EXPECT_EQ(bob.body().getHealth(), 19.5);

    ann.kill(bob);
    EXPECT_FALSE(bob.screen().offersAdvert);
    // Two others still stand, so a respawn is on sale. Bob returns at ground height, not to his
    // cage at 80.5.
    bob.buyRespawn();
    EXPECT_EQ(bob.position(), (Vector3{0, 70.5, 30}));
    ann.kill(bob);
    bob.declineRespawn();
    EXPECT_EQ(bob.lastPlayerSettlement()["rank"].integer(), 2);
    // Bob is out for good, so this fall leaves only ann and decides the match.
    cat.fallOutOfWorld();
    EXPECT_THAT(argumentsOf(game, msgWinnerInfo), ElementsAre("ann"));
    EXPECT_EQ(ann.lastSettlement()["own"]["isWin"].integer(), 1);

    expectClose(game, {ann, bob, cat}, msgGameOver);
    EXPECT_EQ(reportOf(game, ann),
              (MatchReport{.kills = 2, .rank = 1, .integral = 12, .isWin = true, .isCount = true}));
    EXPECT_EQ(campsOf(game, ann, cat), 3);
    EXPECT_THAT(soundsOf(game), ElementsAre(10010));
    EXPECT_THAT(soundsOf(game, cat.rakssid()), ElementsAre(10024));
}

TEST(SkyIslands, ACageIsTruncatedTowardZero) {
    const EditedMap map{"g1002"};
    // With z at -5.5 the lowest sum is -6.5, which truncates to -6 where flooring gives -7; the
    // highest is -4.5, which gives -4 and not -5. The first and last calls show both ends, since
    // the loops run from low to high.
    map.replace("{x: 30, y: 80, z: 0,", "{x: 10, y: 80, z: -5.5,");
    Playtest game{"g1002", {.map = map.path()}};
    game.join();
    game.runUntilMessage(msgReadyHint);

    EXPECT_THAT(game.calls("setBlockToAir").front(), Call("setBlockToAir([9,78,-6])"));
    EXPECT_THAT(game.calls("setBlockToAir").back(), Call("setBlockToAir([11,82,-4])"));
}

TEST(SkyIslands, TheLastOneLeftDuringPreparationWinsWithoutCombat) {
    Playtest game{"g1002"};
    auto [ann, bob] = game.join<2>();
    game.runUntilPhase("Prepare");
    // Ann is alone before combat opens, and that already counts as a win.
    bob.leave();
    expectClose(game, {ann}, msgGameOverWin);

    EXPECT_EQ(game.timesSent(msgWinnerInfo), 1);
    EXPECT_EQ(game.timesSent(msgGameOverByLittle), 0);
}

TEST(SkyIslands, NobodyWinsWhenTheTimeRunsOutAndNothingIsSoldAfterIt) {
    Playtest game{"g1002"};
    auto [ann, bob, cat] = game.join<3>();
    game.runUntilMessage(msgNoPlayerWins);
    // The match is settled by now, so this kill must neither offer a respawn nor turn ann into a
    // winner.
    ann.kill(bob);

    EXPECT_FALSE(bob.screen().offersRespawn);
    EXPECT_EQ(ann.lastSettlement()["own"]["isWin"].integer(), 0);
}

TEST(SkyIslands, ABrokenMapFailsAtInit) {
    // Each case spoils one entry of the map, and the error must name the line and the path of the
    // field.
    expectInitError("g1002", ", g: 70", "", "config.yml:11: initPos[0].g: expected a number, found nothing");
    expectInitError("g1002", "clzItems", "other", "config.yml:1: clzItems: expected a value, found nothing");
}

} // namespace
} // namespace gamelayer::g1002
