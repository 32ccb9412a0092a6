#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <vector>

#include "Game/common/match/ArenaPlayer.h"
#include "engine_server/player/Players.h"

namespace gamelayer::common {

struct SettlementRules {
    /// The number of sides, for the winner's experience; without it, the number of players at the start.
    std::optional<int> camps;
    /// Whether a player's result carries `adSwitch`.
    bool hasAdSwitch = true;
    /// Who is shown as a winner at the end without being rewarded as one.
    std::function<bool(const ArenaPlayer&, int rank)> isShownAsWinner;
};

/// How a single match is ranked, rewarded, shown and reported. Every player is rewarded once: when he drops out, or
/// with the others at the end. It must live as long as the room.
class Settlement {
public:
    using Ranking = std::vector<std::shared_ptr<ArenaPlayer>>;

    explicit Settlement(Room& matchRoom, SettlementRules settlementRules = {});

    /// By score, then gold, then user id, the highest first. The reply to a reward brings gold, and so can change it.
    Ranking sortPlayerRank() const;
    /// For a player who has left, one more than the number of those who remain.
    int getPlayerRank(const ArenaPlayer& player) const;

    /// Play begins. Whoever drops out before that is rewarded at the end.
    void startGame();
    /// Rewards a player who drops out and shows him his result. With `isEnd`, the end of the match follows at once and
    /// does both.
    void rewardEliminated(const ArenaPlayer& player, bool isEnd);
    /// The end of the match: rewards everybody by rank, then shows each the result of all.
    void doReward(const std::set<UserId>& winners);

    /// Reports a player who leaves.
    void onQuit(const ArenaPlayer& player);
    /// Reports everybody, closes the server and sends everybody off with that message.
    void cleanPlayer(host::MessageId farewell);

private:
    void sendPlayerSettlement(UserId userId) const;
    void sendGameSettlement(const std::set<UserId>& winners) const;

    Room& room;
    const SettlementRules rules;
    Players<ArenaPlayer> players;
    bool hasStarted = false;
    bool hasEnded = false;
};

} // namespace gamelayer::common
