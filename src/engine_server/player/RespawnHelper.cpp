/*
 * Keeps the time left per user id and, once it has run out, asks the host to bring back the player
 * if he is still dead.
 */
#include "engine_server/player/RespawnHelper.h"

#include "engine_server/player/BasePlayer.h"
#include "engine_server/player/PlayerManager.h"
#include "host/server/PlayerApi.h"

namespace gamelayer::server {

void RespawnHelper::sendRespawnCountdown(const BasePlayer& player, int seconds) {
    addRespawnCountdown(player, seconds);
    host.sendRespawnCountDown(player.rakssid, seconds);
}

void RespawnHelper::addRespawnCountdown(const BasePlayer& player, int seconds, RespawnCountdownType type) {
    if (type == RespawnCountdownType::Respawn) countdowns[player.userId] = std::chrono::seconds{seconds};
    if (type == RespawnCountdownType::Cancel) countdowns.erase(player.userId);
}

void RespawnHelper::tryPlayerRespawn(std::chrono::milliseconds delay) {
    std::vector<UserId> due;
    for (auto& [userId, left] : countdowns) {
        // Tested before the subtraction: with 1 s left and steps of 500 ms, the third step finds
        // 0.
        if (left.count() <= 0) due.push_back(userId);
        left -= delay;
    }
    // The ids were gathered first, since erasing inside the loop above would invalidate its
    // iterator.
    for (const UserId userId : due) {
        countdowns.erase(userId);
        const PlayerPtr player = players.getPlayerByUserId(userId);
        if (player && player->isDead() && player->getClientPeer()) player->getClientPeer()->rebirth();
    }
}

} // namespace gamelayer::server
