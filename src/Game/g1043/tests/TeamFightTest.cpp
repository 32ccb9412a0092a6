#include "Game/g1043/tests/MatchSteps.h"
#include "engine_base/util/StringUtil.h"
#include "standin/platform/GameAideService.h"
#include "support/Playtest.h"

namespace gamelayer::g1043::teamfighttest {
namespace {

using namespace playtest;
using namespace matchsteps;
using namespace testing;

/// The value of a key of the last payload of that kind that he got.
std::string lastOf(const Playtest& game, const Actor& receiver, std::string_view key, std::string_view param) {
    const auto payloads = game.commonData(receiver, key);
    if (payloads.empty()) return {};
    const std::string& payload = payloads.back();
    if (payload.starts_with('{')) return toJson(parseJson(payload).as_object().at(param));
    const std::string wanted = std::string{param} + "=";
    for (const std::string& pair : StringUtil::split(payload, "&")) {
        if (pair.starts_with(wanted)) return pair.substr(wanted.size());
    }
    return {};
}

std::string teamOf(const Playtest& game, const Actor& player) {
    return lastOf(game, player, "VortiqTeamData", "selfTeam");
}

// The map: two players start, 5 s of preparation, 30 s of play, 10 s of extra time, team 2 Red and team 1 Blue.

TEST(TeamFight, PlayersGoRedAndBlueInTurnAndAFreedRedPlaceIsFilledFirst) {
    Playtest game{"g1043"};
    const auto [ann, bob, cid, dan] = game.join<4>();
    EXPECT_EQ(teamOf(game, ann), "2");
    EXPECT_EQ(teamOf(game, bob), "1");
    EXPECT_EQ(teamOf(game, cid), "2");
    EXPECT_EQ(teamOf(game, dan), "1");

    cid.leave();
    game.run(1s);
    const Actor eve = game.join();
    EXPECT_EQ(teamOf(game, eve), "2");
    EXPECT_EQ(lastOf(game, eve, "VortiqTeamData", "blueCurPlayers"), "2") << "his own team in the blue fields";
}

TEST(TeamFight, ATieWithBothTeamsMannedIsPlayedOnUntilAKillDecidesIt) {
    Playtest game{"g1043"};
    const auto [ann, bob] = game.join<2>();
    game.runUntilPhase("Running");
    game.run(30s);
    EXPECT_EQ(game.phase(), "ExtraTime");
    game.run(10s);
    EXPECT_EQ(game.phase(), "ExtraTime") << "still equal: another extra time";

    shoot(ann, bob);
    game.run(10s);
    EXPECT_EQ(game.phase(), "GameOver");
    game.run(4s);
    EXPECT_EQ(lastOf(game, bob, "TeamResultData", "win_team"), "2");
    EXPECT_EQ(lastOf(game, ann, "TeamResultData", "red_team_score"), "1");
}

TEST(TeamFight, ATeamLeftWithoutPlayersLosesAndTheLeaverLosesHonour) {
    Playtest game{"g1043"};
    const auto [ann, bob] = game.join<2>();
    game.runUntilPhase("Running");
    shoot(bob, ann);
    bob.leave();
    game.run(31s);
    EXPECT_EQ(game.phase(), "GameOver") << "equal kills with one team empty are no tie";
    game.run(4s);
    EXPECT_EQ(lastOf(game, ann, "TeamResultData", "win_team"), "2");
    EXPECT_EQ(game.platform.service<standin::GameAideService>().season(bob.userId()).integral, -10);
    EXPECT_NE(game.platform.service<standin::GameAideService>().season(ann.userId()).integral, -10);
}

} // namespace
} // namespace gamelayer::g1043::teamfighttest
