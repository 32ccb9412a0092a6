#include "Game/g1016/server/Define.h"
#include "engine_server/messages/IMessages.h"
#include "host/server/AircraftApi.h"
#include "support/MatchChecks.h"

namespace gamelayer::g1016 {
namespace {

using namespace IMessages;
using namespace playtest;
using namespace test;
using namespace testing;

TEST(BattleRoyale, AWholeMatchRunsToItsClose) {
    Playtest game{"g1016"};
    game.join<3>();
    game.runUntilStopped();
    EXPECT_EQ(game.timesSent(msgWinnerInfo) + game.timesSent(msgNoPlayerWins), 1);
}

} // namespace
} // namespace gamelayer::g1016
