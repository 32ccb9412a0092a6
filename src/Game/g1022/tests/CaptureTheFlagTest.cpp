#include "engine_server/messages/IMessages.h"
#include "support/Matchers.h"
#include "support/Playtest.h"

namespace gamelayer::g1022 {
namespace {

using namespace playtest;
using namespace testing;

TEST(CaptureTheFlag, TheFirstArrivalStartsThePrepareCountdown) {
    Playtest game{"g1022"};
    auto [ann] = game.join<1>();
    game.runUntilPhase("Prepare");
    EXPECT_EQ(game.phase(), "Prepare");
}

} // namespace
} // namespace gamelayer::g1022
