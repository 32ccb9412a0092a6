#pragma once

#include <memory>
#include <vector>

#include "engine_base/value/Value.h"

namespace gamelayer::g1033 {

class GameMatch;
class GamePlayer;

/// The settlement of a match: the ranking, the winning team, the platform's rewards, the reports, the settlement
/// screen and the experience. The match runs it once, at its settlement second.
class RewardUtil {
public:
    explicit RewardUtil(GameMatch& gameMatch) : match(gameMatch) {}

    /// The registered players by kills, the higher user id first among equals.
    std::vector<std::shared_ptr<GamePlayer>> sortPlayerRank() const;
    /// The winning team's id, or 0 for none, worked out anew at every call.
    int getWinnerTeam() const;
    /// Asks the rewards; the settlement screen follows the answer.
    void doReward(const std::vector<std::shared_ptr<GamePlayer>>& players);
    void doReport(const std::vector<std::shared_ptr<GamePlayer>>& players);
    void sendGameSettlement(int winTeam);
    Object newSettlementItem(const GamePlayer& player, int rank, int winTeam) const;

private:
    GameMatch& match;
};

} // namespace gamelayer::g1033
