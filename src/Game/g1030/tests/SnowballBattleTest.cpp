#include "support/Playtest.h"

namespace gamelayer::g1030 {
namespace {

using namespace playtest;
using namespace testing;

TEST(SnowballBattle, Starts) {
    Playtest game{"g1030"};
    EXPECT_TRUE(game.hasStarted());
}

} // namespace
} // namespace gamelayer::g1030
