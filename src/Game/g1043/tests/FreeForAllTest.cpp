#include "Game/g1043/tests/MatchSteps.h"
#include "playtest/Scenario.h"

namespace gamelayer::g1043::freeforalltest {
namespace {

using namespace playtest;
using namespace matchsteps;
using namespace testing;
using namespace std::chrono_literals;

std::string freeForAllMap() {
    return findScenario(scenarios(), "g1044").mapFolder() + "g1044";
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
    shoot(cid, bob);
    game.run(1s);
    EXPECT_EQ(lastPairs(game, cid, "VortiqPersonData")["rank"], "1");
    EXPECT_EQ(lastPairs(game, ann, "VortiqPersonData")["rank"], "2") << "equal kills: the lower user id first";
    EXPECT_EQ(lastPairs(game, bob, "VortiqPersonData")["rank"], "3");

    playMoving(game, 40s, {&ann, &bob, &cid});
    EXPECT_EQ(game.phase(), "GameOver");
    game.run(4s);
    const auto result = [&](const Actor& player) { return lastJson(game, player, "PersonResultData"); };
    EXPECT_EQ(toJson(member(result(cid), "self_rank")), "1");
    EXPECT_EQ(toJson(member(result(bob), "self_rank")), "3");
    // The winner too takes the lose row of his rank: 30 money, doubled on his first free-for-all.
    EXPECT_EQ(toJson(member(elements(member(result(cid), "reward_list"))[1], "num")), "60");
}

} // namespace
} // namespace gamelayer::g1043::freeforalltest
