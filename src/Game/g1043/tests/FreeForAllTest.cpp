/*
 * Plays whole free-for-all matches on one map and follows the ranks from the bar during play to
 * the settlement, the rewards and the reports after it. Players act through shots and steady
 * moves, while the results are read back from messages sent to them and from the simulated
 * services. Somebody left out of the moves is sent off for idling, so the list given to playMoving
 * decides who stays.
 */
#include "Game/g1043/server/Define.h"
#include "Game/g1043/tests/MatchSteps.h"
#include "playtest/Scenario.h"
#include "standin/platform/GameAideService.h"
#include "support/MatchChecks.h"

namespace gamelayer::g1043::freeforalltest {
namespace {

using namespace playtest;
using namespace matchsteps;
using namespace testing;
using namespace std::chrono_literals;

std::string freeForAllMap() {
    return findScenario(scenarios(), "g1044").mapFolder();
}

TEST(FreeForAll, TheMapLoadsAndTheRoomStartsWithoutTeams) {
    Playtest game{"g1044", {.map = freeForAllMap()}};
    game.join<2>();
    game.runUntilPhase("Running");
    EXPECT_THAT(game.takeFailures(), IsEmpty());
}

// The map: two players start, 5 s of preparation, 40 s of play, 30 s of idling sends a player off.

TEST(FreeForAll, TheBarRanksByKillsThenByTheLowerUserIdAndTheSettlementLikewise) {
    Playtest game{"g1044", {.map = freeForAllMap()}};
    const auto [ann, bob, cid] = game.join<3>();
    EXPECT_EQ(lastPairs(game, cid, "VortiqPersonData")["rank"], "0") << "a newcomer sees rank 0 until the next second";
    game.runUntilPhase("Running");
    // Cid joined last and has the highest user id, so rising to rank 1 can come from the kill
    // alone. Ann and Bob stay at no kills, and their ids decide.
    shoot(cid, bob);
    game.run(1s);
    EXPECT_EQ(lastPairs(game, cid, "VortiqPersonData")["rank"], "1");
    EXPECT_EQ(lastPairs(game, ann, "VortiqPersonData")["rank"], "2") << "equal kills: the lower user id first";
    EXPECT_EQ(lastPairs(game, bob, "VortiqPersonData")["rank"], "3");

    // All three must move, since the 40 s of play are longer than the 30 s after which an idler is
    // sent off.
    playMoving(game, 40s, {&ann, &bob, &cid});
    EXPECT_EQ(game.phase(), "GameOver");
    // The result follows three seconds after the end, so it is there after 4.
    game.run(4s);
    const auto result = [&](const Actor& player) { return lastJson(game, player, "PersonResultData"); };
    EXPECT_EQ(toJson(member(result(cid), "self_rank")), "1");
    EXPECT_EQ(toJson(member(result(bob), "self_rank")), "3");
    // The winner too takes the lose row of his rank: 30 money, doubled on his first free-for-all.
    EXPECT_EQ(toJson(member(elements(member(result(cid), "reward_list"))[1], "num")), "60");
}

double seasonHonour(Playtest& game, const Actor& player) {
    return game.platform.service<standin::GameAideService>().season(player.userId()).integral;
}

TEST(FreeForAll, AnIdlerIsSentOffAndLosesHonourAndALateJoinerIsPlacedAtOnce) {
    Playtest game{"g1044", {.map = freeForAllMap()}};
    const auto [ann, bob] = game.join<2>();
    game.runUntilPhase("Running");
    // Bob is left out and stands still from here on: 3 s now and 30 s below, together past the
    // limit.
    playMoving(game, 3s, {&ann});
    const Actor cid = game.join();
    // The host puts him half a block above the point.
    EXPECT_THAT(cid.position(), AnyOf(Vector3{-20, 64.5, -20}, Vector3{20, 64.5, 20}, Vector3{0, 64.5, 24}))
        << "on a point of the general list";
    EXPECT_EQ(lastPairs(game, cid, "VortiqPersonData")["rank"], "0");
    game.run(1s);
    // Nobody has a kill, so the newcomer's higher user id puts him last of three.
    EXPECT_EQ(lastPairs(game, cid, "VortiqPersonData")["rank"], "3");

    playMoving(game, 30s, {&ann, &cid});
    EXPECT_TRUE(bob.screen().gameOverCode.has_value()) << "30 s without a move";
    EXPECT_FALSE(bob.isConnected());
    // Being sent off costs 10 honour, while Ann, who kept moving, loses none.
    EXPECT_EQ(seasonHonour(game, bob), -10);
    EXPECT_TRUE(ann.isConnected());
    EXPECT_EQ(seasonHonour(game, ann), 0);
    // Two players are left, so one idler's going does not end the match.
    EXPECT_EQ(game.phase(), "Running");
}

TEST(FreeForAll, EverybodyTakesTheLoseRowsAndALeaverInTheThreeSecondsDropsOutOfTheSettlement) {
    Playtest game{"g1044", {.map = freeForAllMap()}};
    const auto [ann, bob, cid] = game.join<3>();
    game.runUntilPhase("Running");
    ASSERT_TRUE(shoot(cid, bob));
    playMoving(game, 40s, {&ann, &bob, &cid});
    ASSERT_EQ(game.phase(), "GameOver");
    EXPECT_THAT(game.callTexts({"sendStartGame"}),
                ElementsAre("sendStartGame(3, true)", "sendStartGame(3)", "sendStartGame(3)"))
        << "at the start, at the final time and at the result";
    game.run(1s);
    // One second after the end and before the result, so Ann is in the final ranking but gone when
    // rewards are handed out.
    ann.leave();
    game.run(3s);

    const Value winner = lastJson(game, cid, "PersonResultData");
    const Value last = lastJson(game, bob, "PersonResultData");
    EXPECT_EQ(member(winner, "self_rank"), Value(1));
    EXPECT_EQ(member(last, "self_rank"), Value(2)) << "moved up past the leaver";
    EXPECT_THAT(elements(member(last, "player_list")), SizeIs(2));
    // Lose rows 1 and 2, exp and money doubled on a first free-for-all; a kill adds 1 integral, a death -0.5, and
    // the winner's integral is not raised.
    EXPECT_THAT(rewardOf(winner), ElementsAre(120, 60, 1, 11));
    // Bob's 80 and 40 are 40 and 20 doubled, and 4.5 is his row's 5 less half a point for one
    // death. In the same way Cid's 11 is 10 and one kill.
    EXPECT_THAT(rewardOf(last), ElementsAre(80, 40, 0, 4.5));
    EXPECT_THAT(queuedRanks(game, bob), ElementsAre(2));
    EXPECT_EQ(test::reportOf(game, cid), (test::MatchReport{.kills = 1, .rank = 1, .isWin = true, .isCount = true}));
    EXPECT_EQ(test::reportOf(game, bob).rank, 2);
    // Ann left without a settlement: no rank is queued, and the report keeps rank 0.
    EXPECT_THAT(queuedRanks(game, ann), IsEmpty());
    EXPECT_EQ(test::reportOf(game, ann).rank, 0);
    EXPECT_EQ(seasonHonour(game, ann), -10) << "left before his reward";

    game.runUntilStopped();
    const auto rank = [&](const Actor& player) {
        std::vector<std::string> remarks;
        for (const Value& record : tasksOf(game, player, TaskType::PersonalRank))
            remarks.push_back(toJson(member(record, "Remarks")));
        return remarks;
    };
    EXPECT_THAT(rank(cid), ElementsAre("1"));
    // The task records keep the ranking with Ann in it: she has 2 and Bob 3, although his
    // settlement showed 2.
    EXPECT_THAT(rank(ann), ElementsAre("2"));
    EXPECT_THAT(rank(bob), ElementsAre("3")) << "his rank at the result";
}

TEST(FreeForAll, EachPlayerHasAnIdOfHisOwnInTheOrderOfReadinessNeverGivenAgain) {
    Playtest game{"g1044", {.map = freeForAllMap()}};
    const auto [ann, bob] = game.join<2>();
    // Bob's id 2 is free before Cid joins, so that giving it out again would show.
    bob.leave();
    ann.reconnect();
    const Actor cid = game.join();
    const auto teamsOf = [&](const Actor& player) {
        std::vector<int> teams;
        for (const auto& told : game.calls("changePlayerTeam")) {
            // Counts what everybody was told about this player, leaving out calls addressed to a
            // single connection.
            if (told[0].int64() == everyone.value() && told[1].int64() == player.userId().value())
                teams.push_back(told[2].integer());
        }
        return teams;
    };
    // Ann may be announced more than once because of the second login, so each announcement is
    // checked instead of their number.
    EXPECT_THAT(teamsOf(ann), Each(1)) << "kept at his second login";
    EXPECT_THAT(teamsOf(bob), ElementsAre(2));
    EXPECT_THAT(teamsOf(cid), ElementsAre(3));
}

} // namespace
} // namespace gamelayer::g1043::freeforalltest
