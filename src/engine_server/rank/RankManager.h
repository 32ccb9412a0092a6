#pragma once

#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine_base/value/Value.h"
#include "engine_server/player/BasePlayer.h"

namespace gamelayer::host {
class PlatformApi;
}

namespace gamelayer::server {

class PlayerManager;

/// One criterion of a ranking.
template <class Player>
struct RankField {
    /// None where the field says nothing of that player.
    std::function<std::optional<double>(const Player&)> value;
    /// The lower value comes first.
    bool reverse = false;
};

/// Ranks the players of a match, and shows each player a leaderboard with his own entries on it.
class RankManager {
public:
    /// A player's own entries on the two lists of one leaderboard. They are shown once they make a pair.
    struct OwnRanks {
        Object day;
        Object week;
        bool hasDay = false;
        bool hasWeek = false;

        bool isPair() const { return hasDay && hasWeek; }
    };
    using Boards = std::map<std::string, OwnRanks, std::less<>>;

    RankManager(host::PlatformApi& platformApi, PlayerManager& playerManager);
    RankManager(const RankManager&) = delete;
    RankManager& operator=(const RankManager&) = delete;

    /// Orders by the first field in which two players differ, the higher value first, and else by user id.
    template <class Player>
    static std::vector<std::shared_ptr<Player>> sortPlayer(const std::vector<RankField<Player>>& fields,
                                                           std::vector<std::shared_ptr<Player>> list);
    /// The same for all registered players.
    std::vector<PlayerPtr> sortPlayer(const std::vector<RankField<BasePlayer>>& fields) const;

    /// His position from 1, or one past the end if he is not listed.
    template <class Player>
    static int getPlayerRank(const std::vector<std::shared_ptr<Player>>& list, const BasePlayer& player) {
        return static_cast<int>(std::ranges::find(list, player.userId, &Player::userId) - list.begin()) + 1;
    }

    /// His own entries on all leaderboards, among which that key now is.
    Boards& buildPlayerRank(UserId userId, const std::string& key);
    // Each stores one half of his entries, and calls `onPair` if that completes a pair. After a complete pair, both
    // halves must come again.
    void addPlayerDayRank(const BasePlayer& player, const std::string& key, int rank, double score,
                          const std::function<void()>& onPair = {});
    void addPlayerWeekRank(const BasePlayer& player, const std::string& key, int rank, double score,
                           const std::function<void()>& onPair = {});
    /// Shows him the board on that NPC with his pair as `own`, unless he has no pair or was last sent just that.
    void sendPlayerRank(Rakssid rakssid, const std::string& key, Object data, EntityId entityId);
    void removePlayerRank(UserId userId);
    void clearRanks();

private:
    template <class Player>
    static bool comesFirst(const std::vector<RankField<Player>>& fields, const Player& a, const Player& b);
    OwnRanks& ownRanks(UserId userId, const std::string& key) { return PlayerRanks[userId][key]; }

    host::PlatformApi& platform;
    const PlayerManager& players;
    std::map<UserId, Boards> PlayerRanks;
    /// The JSON last sent to each user for each NPC.
    std::map<UserId, std::map<EntityId, std::string>> HistoryRecords;
};

template <class Player>
bool RankManager::comesFirst(const std::vector<RankField<Player>>& fields, const Player& a, const Player& b) {
    for (const RankField<Player>& field : fields) {
        const auto ours = field.value(a), theirs = field.value(b);
        if (ours && theirs && *ours != *theirs) return field.reverse ? *ours < *theirs : *ours > *theirs;
    }
    return a.userId < b.userId;
}

template <class Player>
std::vector<std::shared_ptr<Player>> RankManager::sortPlayer(const std::vector<RankField<Player>>& fields,
                                                             std::vector<std::shared_ptr<Player>> list) {
    // By insertion: where some players lack a field the order is not transitive, which the library's sorts demand.
    for (std::size_t next = 1; next < list.size(); ++next) {
        for (std::size_t at = next; at > 0 && comesFirst(fields, *list[at], *list[at - 1]); --at) {
            std::swap(list[at], list[at - 1]);
        }
    }
    return list;
}

} // namespace gamelayer::server
