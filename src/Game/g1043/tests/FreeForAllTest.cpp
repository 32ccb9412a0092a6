#include "engine_base/util/StringUtil.h"
#include "playtest/Scenario.h"
#include "support/Playtest.h"

namespace gamelayer::g1043::freeforalltest {
namespace {

using namespace playtest;
using namespace testing;

std::string freeForAllMap() {
    return findScenario(scenarios(), "g1044").mapFolder() + "g1044";
}

/// The pairs of the last tool bar that he got.
std::map<std::string, std::string> lastBar(const Playtest& game, const Actor& receiver) {
    std::map<std::string, std::string> pairs;
    const auto payloads = game.commonData(receiver, "VortiqPersonData");
    if (payloads.empty()) return pairs;
    for (const std::string& pair : StringUtil::split(payloads.back(), "&")) {
        const auto at = pair.find('=');
        if (at != std::string::npos) pairs[pair.substr(0, at)] = pair.substr(at + 1);
    }
    return pairs;
}

TEST(FreeForAll, TheMapLoadsAndTheRoomStartsWithoutTeams) {
    Playtest game{"g1044", {.map = freeForAllMap()}};
    game.join<2>();
    game.runUntilPhase("Running");
    EXPECT_THAT(game.takeFailures(), IsEmpty());
}

// The map: two players start, 5 s of preparation, 40 s of play.

TEST(FreeForAll, DISABLED_TheBarRanksByKillsThenByTheLowerUserIdAndTheSettlementLikewise) {
    Playtest game{"g1044", {.map = freeForAllMap()}};
    const auto [ann, bob, cid] = game.join<3>();
    EXPECT_EQ(lastBar(game, cid)["rank"], "0") << "a newcomer sees rank 0 until the next second";
    game.runUntilPhase("Running");
    cid.kill(bob);
    game.run(1s);
    EXPECT_EQ(lastBar(game, cid)["rank"], "1");
    EXPECT_EQ(lastBar(game, ann)["rank"], "2") << "equal kills: the lower user id first";
    EXPECT_EQ(lastBar(game, bob)["rank"], "3");

    game.run(40s);
    EXPECT_EQ(game.phase(), "GameOver");
    game.run(4s);
    const auto result = [&](const Actor& player) {
        return parseJson(game.commonData(player, "PersonResultData").back()).as_object();
    };
    EXPECT_EQ(toJson(result(cid).at("self_rank")), "1");
    EXPECT_EQ(toJson(result(bob).at("self_rank")), "3");
    // The winner too takes the lose row of his rank: 30 money, doubled on his first free-for-all.
    EXPECT_EQ(toJson(result(cid).at("reward_list").as_array()[1].as_object().at("num")), "60");
}

} // namespace
} // namespace gamelayer::g1043::freeforalltest
