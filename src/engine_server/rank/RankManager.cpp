/*
 * Holds each user's own day and week entries per leaderboard key, and sends them with a board to
 * his client. The entries come separately through addPlayerDayRank and addPlayerWeekRank;
 * sendPlayerRank sends nothing until both are there. What was last sent is remembered per user and
 * NPC, and goes together with the entries when the player is removed.
 */
#include "engine_server/rank/RankManager.h"

#include "engine_server/player/PlayerManager.h"
#include "host/server/PlatformApi.h"

namespace gamelayer::server {
namespace {

Object ownEntry(const BasePlayer& player, int rank, double score) {
    return {
        {"rank", rank}, {"userId", player.userId.value()}, {"score", score}, {"name", player.name}, {"vip", player.vip},
    };
}

/// Notes that one half has come, and tells whether that completes a pair.
bool completesPair(bool& hasThisHalf, bool& hasOtherHalf) {
    // A half that comes again starts a new round, so the other half becomes stale. Day, week makes
    // a pair; another day then clears the week's flag, and the next week completes the pair again.
    if (std::exchange(hasThisHalf, true)) hasOtherHalf = false;
    return hasOtherHalf;
}

} // namespace

RankManager::RankManager(host::PlatformApi& platformApi, PlayerManager& playerManager)
    : platform(platformApi), players(playerManager) {
    playerManager.removalEvent.registerCallBack([this](UserId userId) { removePlayerRank(userId); });
}

std::vector<PlayerPtr> RankManager::sortPlayer(const std::vector<RankField<BasePlayer>>& fields) const {
    return sortPlayer(fields, players.copyPlayers());
}

RankManager::Boards& RankManager::buildPlayerRank(UserId userId, const std::string& key) {
    Boards& boards = PlayerRanks[userId];
    boards.try_emplace(key);
    return boards;
}

void RankManager::addPlayerDayRank(const BasePlayer& player, const std::string& key, int rank, double score,
                                   const std::function<void()>& onPair) {
    OwnRanks& own = ownRanks(player.userId, key);
    own.day = ownEntry(player, rank, score);
    if (completesPair(own.hasDay, own.hasWeek) && onPair) onPair();
}

void RankManager::addPlayerWeekRank(const BasePlayer& player, const std::string& key, int rank, double score,
                                    const std::function<void()>& onPair) {
    OwnRanks& own = ownRanks(player.userId, key);
    own.week = ownEntry(player, rank, score);
    if (completesPair(own.hasWeek, own.hasDay) && onPair) onPair();
}

void RankManager::sendPlayerRank(Rakssid rakssid, const std::string& key, Object data, EntityId entityId) {
    const PlayerPtr player = players.getPlayerByRakssid(rakssid);
    if (!player) return;
    const OwnRanks& own = ownRanks(player->userId, key);
    if (!own.isPair()) return;
    data["own"] = Object{{"day", own.day}, {"week", own.week}};
    const std::string json = toJson(std::move(data));
    // The exchange stores the new text and yields the old one in one step. The text is compared
    // per NPC, not per key, so another board on the same NPC is sent if its text differs.
    if (std::exchange(HistoryRecords[player->userId][entityId], json) != json) {
        platform.sendRankData(rakssid, entityId, json);
    }
}

void RankManager::removePlayerRank(UserId userId) {
    PlayerRanks.erase(userId);
    HistoryRecords.erase(userId);
}

void RankManager::clearRanks() {
    // Without the history, the next board is sent even if its text is the same as before.
    PlayerRanks.clear();
    HistoryRecords.clear();
}

} // namespace gamelayer::server
