/*
 * Sends a player to another server and settles platform orders. A move asks for a save first, then
 * checks every half second whether one is still pending, and reaches the platform after the last.
 */
#include "engine_server/EngineUtil.h"

#include "engine_base/timer/LuaTimer.h"
#include "engine_server/documents/DBManager.h"
#include "engine_server/pay/OrderManager.h"
#include "engine_server/player/BasePlayer.h"
#include "engine_server/player/PlayerManager.h"
#include "host/server/PlatformApi.h"

namespace gamelayer::server {
namespace {

constexpr auto moveSaveWait = 500ms;

} // namespace

void EngineUtil::sendEnterOtherGame(Rakssid rakssid, std::string_view gameType, UserId targetId,
                                    std::string_view mapId) {
    const PlayerPtr player = players.getPlayerByRakssid(rakssid);
    if (!player) return;
    // Owns its texts, because the timer may run long after the caller's views have ended.
    const Move move{rakssid, std::string{gameType}, targetId, std::string{mapId}};
    documents.callSavePlayerData(*player);
    moveOnceSaved(move);
}

void EngineUtil::moveOnceSaved(const Move& move) {
    // Looked up afresh on each try, so a player who has left in the meantime ends the waiting.
    const PlayerPtr player = players.getPlayerByRakssid(move.rakssid);
    if (!player) return;
    if (documents.hasDataSaving(player->userId)) {
        timer.schedule([this, move] { moveOnceSaved(move); }, moveSaveWait);
    } else {
        platform.sendEnterOtherGame(move.rakssid, move.gameType, move.targetId, move.mapId);
    }
}

void EngineUtil::disposePlatformOrder(UserId user, std::string_view orderId, bool isConsume) {
    orders.dispose(user, orderId, isConsume);
}

} // namespace gamelayer::server
