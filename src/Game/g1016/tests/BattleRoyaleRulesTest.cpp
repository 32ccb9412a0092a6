/*
 * Checks the mode's rules at their edges: countdowns that break off, deaths and departures at
 * awkward moments, and maps outside the limits. Most tests join players to a game of their own,
 * move it on with the run calls, and then read the recorded messages, calls and platform requests.
 * Where the stock map would not reach the case, an edited copy supplies it. The end point of the
 * flight is computed directly, without a game.
 */
#include <cmath>

#include "Game/g1016/server/GameConfig.h"
#include "engine_server/messages/IMessages.h"
#include "support/MatchChecks.h"

namespace gamelayer::g1016 {
namespace {

using namespace IMessages;
using namespace playtest;
using namespace test;
using namespace testing;

TEST(BattleRoyaleRules, ADepartureDuringTheCountdownResetsTheHostAndTheNextCountdownStartsAfresh) {
    const EditedMap map{"g1016"};
    // With two players needed, one departure is enough to break the countdown off.
    map.replace("startPlayers: 1", "startPlayers: 2");
    Playtest game{"g1016", {.map = map.path()}};
    auto [ann, bob] = game.join<2>();
    // Long enough for the first `sendStartGame`, 5 seconds into the countdown, and too short for
    // the second, at 11 seconds.
    game.run(6500ms);
    EXPECT_THAT(game.calls("sendStartGame"), SizeIs(1));
    bob.leave();
    game.run(1s);
    EXPECT_THAT(game.calls("sendResetGame"), SizeIs(1));
    game.join();
    game.runUntilPhase("Running");
    EXPECT_EQ(game.timesSent(msgCanStartGame), 2);
    const auto waits = game.messages(msgCanStartGame);
    // Measured from the second wait message: a countdown that resumed where the first broke off
    // would come in under 11 seconds.
    EXPECT_EQ(game.calls("sendStartGame").back().milliseconds - waits[1].milliseconds, 11000);
}

TEST(BattleRoyaleRules, AFullRoomStartsOnTheNextSecond) {
    // Two joins fill this room, which skips the countdown, hence no time hints below.
    Playtest game{"g1016", {.maxPlayers = 2}};
    game.join<2>();
    game.run(1s);
    EXPECT_EQ(game.phase(), "Running");
    EXPECT_EQ(game.timesSent(msgGameStartTimeHint), 0);
}

TEST(BattleRoyaleRules, ADeathBeforeTheStartDecidesNothingAndRewardsNobody) {
    const EditedMap map{"g1016"};
    map.replace("startPlayers: 1", "startPlayers: 2");
    Playtest game{"g1016", {.map = map.path()}};
    const Actor ann = game.join();
    // She dies while `hasStartGame` is still false, so `onDie` ranks her without asking for a
    // reward.
    ann.fallOutOfWorld();
    game.run(3s);
    EXPECT_EQ(game.timesSent(msgWinnerInfo), 0);
    EXPECT_EQ(timesRewarded(game, ann), 0);
    EXPECT_EQ(game.phase(), "WaitingPlayer");
    // At the start he is settled with the match, once.
    game.join();
    game.runUntilStopped();
    EXPECT_EQ(timesRewarded(game, ann), 1);
}

TEST(BattleRoyaleRules, TheLastLivingPlayerLeavingEndsTheMatchWithoutAWinner) {
    Playtest game{"g1016"};
    const Actor ann = game.join();
    game.runUntilPhase("Running");
    ann.leave();
    game.run(1s);
    // An assertion, because the next line indexes the first message.
    ASSERT_THAT(game.messages(msgWinnerInfo), SizeIs(1));
    EXPECT_EQ(game.messages(msgWinnerInfo)[0][4].text(), "");
    game.runUntilStopped();
}

TEST(BattleRoyaleRules, ALonePlayerWhoSurvivesTheTimeOutWins) {
    const EditedMap map{"g1016"};
    // Short enough to run out while she is alone and alive. One survivor counts as the winner;
    // with two, the time-out has none.
    map.replace("gameTime: 400", "gameTime: 20");
    Playtest game{"g1016", {.map = map.path()}};
    const Actor ann = game.join();
    game.runUntilStopped();
    EXPECT_EQ(game.timesSent(msgWinnerInfo), 1);
    EXPECT_EQ(game.timesSent(msgNoPlayerWins), 0);
    EXPECT_EQ(ann.lastSettlement()["own"]["isWin"].integer(), 1);
    EXPECT_THAT(game.callTexts({"sendGameover"}), ElementsAre(HasSubstr(", 24, ")));
}

TEST(BattleRoyaleRules, ASecondDeathInTheSameSecondChangesNothing) {
    Playtest game{"g1016"};
    auto [ann, bob, cat] = game.join<3>();
    game.runUntilPhase("Running");
    // No second is run between the two kills. The first leaves two alive, the second leaves cat
    // alone, and the result is already there when the second returns.
    ann.kill(bob);
    cat.kill(ann);
    EXPECT_EQ(game.timesSent(msgWinnerInfo), 1);
    EXPECT_EQ(game.messages(msgWinnerInfo)[0][4].text(), "cat");
    // The winner is ranked by life time and score, the last victim after him.
    game.run(1s);
    EXPECT_EQ(cat.lastSettlement()["own"]["isWin"].integer(), 1);
    // The tick that follows must not settle the match a second time.
    EXPECT_EQ(game.platform.requests("/settlement/list").size(), 1);
}

// Each case gives a start on the rim and a centre to fly through, and expects the point where that
// line leaves the box. The y of the end is the box's upper one, 120, whatever the start's height.
TEST(BattleRoyaleRules, TheEndPointLiesOnTheStartBoxsRimWhereTheLineLeavesIt) {
    const AirplaneConfig flight{.startBox = common::Area{{{0, 100, 0}, {100, 120, 100}}},
                                .centerBox = common::Area{{{40, 100, 40}, {60, 100, 60}}},
                                .landingBox = common::Area{{{0, 0, 0}}},
                                .speeds = {{1, 10}}};
    struct Case {
        Vector3 start, centre, end;
    };
    // In the case across, z gains 25 over 50 blocks of x, so from 20 it reaches 70 at x 100.
    // Through the corner, x gains 26 over 40 of z and meets 100 just as z does. In the last, x
    // gains 33.3 over 50, reaches 76.6 and is expected as 77.
    const Case cases[] = {
        {{50, 100, 0}, {50, 100, 40}, {50, 120, 100}},   // along z from the lower side
        {{50, 120, 100}, {50, 100, 40}, {50, 120, 0}},   // along z from the upper side
        {{0, 100, 50}, {60, 100, 50}, {100, 120, 50}},   // along x
        {{100, 120, 50}, {60, 100, 50}, {0, 120, 50}},   // along x from the upper side
        {{0, 100, 20}, {50, 100, 45}, {100, 120, 70}},   // across
        {{35, 100, 0}, {61, 100, 40}, {100, 120, 100}},  // through a corner, missed by rounding
        {{0, 100, 0}, {50, 100, 40}, {100, 120, 80}},    // from a corner
        {{10, 100, 0}, {43.3, 100, 50}, {77, 120, 100}}, // rounded up
    };
    for (const Case& line : cases) {
        const Vector3 end = flight.getEndPoint(line.start, line.centre);
        EXPECT_EQ(end, line.end) << line.start.x << ", " << line.start.z << " through " << line.centre.x << ", "
                                 << line.centre.z << " ends at " << end.x << ", " << end.y << ", " << end.z;
    }
}

// Each case makes one edit that breaks one limit, and expects the game not to start and a single
// failure naming the file, the line and the key.
TEST(BattleRoyaleRules, AMapThatBreaksTheLimitsIsRefusedAtLoad) {
    struct Case {
        std::string_view file, from, to, fileAndKey;
    };
    // The zone depends on several of these: it indexes the safe and poison rows by phase, so none
    // of the five may be missing, and it draws each square inside the one before, so sizes must
    // not grow. A third square of 45 after one of 40 is refused, and the map's own size bounds the
    // first square. The indexes in the keys count from 0.
    const Case cases[] = {
        {"map.yml", "  - {id: 5, size: 4}\n", "", "map.yml:14: safeArea"},
        {"map.yml", "  - {id: 5, damage: 5, damageOnTime: 1, moveSpeed: 1}\n", "", "map.yml:6: poisonArea"},
        {"map.yml", "{id: 3, size: 20}", "{id: 3, size: 45}", "map.yml:17: safeArea[2].size"},
        {"map.yml", "mapSize: 80", "mapSize: 50", "map.yml:15: safeArea[0].size"},
        {"airplane.yml", "{id: 1, speed: 10}", "{id: 3, speed: 10}", "airplane.yml:8: airplane"},
        {"airplane.yml", "[[-10, 100, -10], [10, 100, 10]]", "[[-10, 100, -10], [50, 100, 10]]",
         "airplane.yml:5: area.centerPoint"},
        {"chest.yml", "{id: 297,", "{id: 99999,", "chest.yml:7: inventory.food.items[0].id"},
        {"chest.yml", "range: [1, 2]", "range: [1, 3]", "chest.yml:5: inventory.food.range"},
        {"config.yml", "gameTime: 400", "", "config.yml:1: gameTime"},
        {"config.yml", "initPosArea:", "initPosArea: []\nunused:", "config.yml:22: initPosArea"},
        {"airsupport.yml", "  type: [supply]\n", "", "airsupport.yml:9: airSupport.type"},
    };
    for (const Case& edit : cases) {
        SCOPED_TRACE(edit.fileAndKey);
        const EditedMap map{"g1016"};
        map.replace(edit.from, edit.to, edit.file);
        Playtest game{"g1016", {.map = map.path()}};
        EXPECT_FALSE(game.hasStarted());
        EXPECT_THAT(game.takeFailures(), ElementsAre(HasSubstr(edit.fileAndKey)));
    }
}

} // namespace
} // namespace gamelayer::g1016
