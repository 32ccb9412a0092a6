/*
 * Keeps, by user id, the players asked to move to another game server, with their connection,
 * destination and the time of the last request. `add` sends a request and starts the wait,
 * `resend` repeats those that have waited long enough, and `dropLeavers` clears out connections
 * that are gone. Both `add` and `resend` go through `send`.
 */
#include "Game/common/transfer/PendingMoves.h"

#include <vector>

#include "engine_server/EngineUtil.h"
#include "engine_server/Room.h"
#include "engine_server/player/BasePlayer.h"
#include "engine_server/player/PlayerManager.h"

namespace gamelayer::common {

void PendingMoves::add(const BasePlayer& player, std::string_view gameType, std::string_view mapId) {
    send(player.rakssid, player.userId, std::string{gameType}, std::string{mapId});
    players.insert_or_assign(player.userId,
                             Entry{player.rakssid, std::string{gameType}, std::string{mapId}, room.clock().now()});
}

void PendingMoves::dropLeavers() {
    std::erase_if(players, [this](const auto& entry) {
        return room.playerManager().getPlayerByRakssid(entry.second.rakssid) == nullptr;
    });
}

void PendingMoves::resend(const Destination& destination) {
    const UnixTime now = room.clock().now();
    // The move saves the player, which may call out: walk a copy of the keys.
    std::vector<UserId> waiting;
    for (const auto& [userId, entry] : players) waiting.push_back(userId);
    for (const UserId userId : waiting) {
        // Looked up afresh, as an earlier send in this pass may have removed the entry.
        const auto found = players.find(userId);
        if (found == players.end()) continue;
        Entry& entry = found->second;
        const UnixTime waited = now - entry.time;
        // With `resendAfter` 10, a wait of 10 seconds is skipped and 11 is sent; with
        // `waitsPastLimit` off, 10 is already enough.
        if (options.waitsPastLimit ? waited <= options.resendAfter : waited < options.resendAfter) continue;
        entry.time = now;
        const PlayerPtr player = room.playerManager().getPlayerByRakssid(entry.rakssid);
        if (!player) continue;
        std::optional<std::string> gameType = entry.gameType;
        // An empty answer replaces the stored type and so skips this round, while the entry keeps
        // its own type for the next.
        if (destination) gameType = destination(*player);
        if (gameType) send(entry.rakssid, player->userId, *gameType, entry.mapId);
    }
}

void PendingMoves::send(Rakssid rakssid, UserId userId, const std::string& gameType, const std::string& mapId) {
    room.engineUtil().sendEnterOtherGame(rakssid, gameType, userId, mapId);
}

} // namespace gamelayer::common
