#include "Game/g1032/tests/HallFixture.h"

namespace gamelayer::g1032::halltest {
namespace {

TEST(GunHall, TheMapLoads) {
    Hall game;
    ASSERT_TRUE(game.hasStarted()) << ::testing::PrintToString(game.takeFailures());
}

} // namespace
} // namespace gamelayer::g1032::halltest
