#include "Game/g1033/tests/MatchFixture.h"

namespace gamelayer::g1033::matchtest {
namespace {

TEST(GunMatch, TheMapLoads) {
    Match game;
    ASSERT_TRUE(game.hasStarted()) << ::testing::PrintToString(game.takeFailures());
}

} // namespace
} // namespace gamelayer::g1033::matchtest
