#include "support/Playtest.h"

namespace gamelayer::g1014 {
namespace {

using namespace playtest;

TEST(PoliceWorld, Starts) {
    Playtest game{"g1014"};
    EXPECT_TRUE(game.hasStarted());
}

} // namespace
} // namespace gamelayer::g1014
