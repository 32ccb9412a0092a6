/*
 * Puts a player out of the game with a load-error code once his login has succeeded. Until then
 * `sendOff` repeats itself on a timer.
 */
#include "engine_server/documents/DataErrorExit.h"

#include "engine_base/timer/LuaTimer.h"
#include "engine_server/messages/IMessages.h"
#include "engine_server/player/BasePlayer.h"
#include "engine_server/player/PlayerManager.h"
#include "host/server/MatchApi.h"

namespace gamelayer::server {
namespace {

constexpr auto loginWait = 1s;

} // namespace

void DataErrorExit::sendOff(UserId user) {
    const PlayerPtr player = players.getPlayerByUserId(user);
    if (!player) return;
    if (player->isLoginSuccess) {
        match.sendGameover(player->rakssid, IMessages::msgGameOverByDBDataError, host::GameOverCode::LoadDBDataError);
    } else {
        // Only the id is kept, so each try finds the player anew or stops.
        timer.schedule([this, user] { sendOff(user); }, loginWait);
    }
}

} // namespace gamelayer::server
