/*
 * Hands a player's transfer to the pending moves and puts a waiting tip on his screen for up to an
 * hour; his logout takes him off the list again.
 */
#include "Game/g1043/server/manager/EnterRoomManager.h"

#include "Game/g1043/server/GamePlayer.h"
#include "engine_server/messages/MsgSender.h"

namespace gamelayer::g1043 {
namespace {

constexpr int waitTipSeconds = 3600;

} // namespace

void EnterRoomManager::addEnterRoomQueue(const GamePlayer& player, std::string_view gameType, std::string_view mapId) {
    moves.add(player, gameType, mapId);
    room.msgSender().sendTopTipsToTarget(player.rakssid, waitTipSeconds, Messages::msgWaitBackHall());
}

void EnterRoomManager::onPlayerLogout(const GamePlayer& player) {
    moves.remove(player.userId);
}

} // namespace gamelayer::g1043
