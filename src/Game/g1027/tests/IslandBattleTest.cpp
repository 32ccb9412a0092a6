#include "engine_server/messages/IMessages.h"
#include "support/Playtest.h"

namespace gamelayer::g1027 {
namespace {

using namespace playtest;
using namespace testing;

TEST(IslandBattle, ThreeTeamsLeaveTheirCagesAndFight) {
    Playtest game{"g1027"};
    game.joinTeam(1);
    game.joinTeam(2);
    game.joinTeam(3);
    game.runUntilPhase("Running");
    EXPECT_EQ(game.phase(), "Running");
}

} // namespace
} // namespace gamelayer::g1027
