#include "support/MatchChecks.h"

namespace gamelayer::g1013 {
namespace {

using namespace playtest;
using namespace test;
using namespace testing;

TEST(Infection, PlaysTwoRounds) {
    Playtest game{"g1013"};
    game.join<4>();
    game.run(300s);
    EXPECT_THAT(game.calls("sendPlayerTeamInfo"), SizeIs(Ge(2u)));
}

} // namespace
} // namespace gamelayer::g1013
