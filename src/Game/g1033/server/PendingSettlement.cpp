// Placeholder bodies of the match's settlement and return to the hall, replaced by their own files.

#include "Game/g1033/server/GameMatch.h"

namespace gamelayer::g1033 {

std::vector<std::shared_ptr<GamePlayer>> RewardUtil::sortPlayerRank() const {
    return match.players.all();
}
int RewardUtil::getWinnerTeam() const {
    return 0;
}
void RewardUtil::doReward(const std::vector<std::shared_ptr<GamePlayer>>&) {}
void RewardUtil::doReport(const std::vector<std::shared_ptr<GamePlayer>>&) {}
void RewardUtil::sendGameSettlement(int) {}
Object RewardUtil::newSettlementItem(const GamePlayer&, int, int) const {
    return {};
}

BackHallManager::BackHallManager(GameMatch& gameMatch)
    : match(gameMatch), players(gameMatch.room, common::PendingMoveOptions{}) {}
void BackHallManager::addPlayer(GamePlayer&) {}
void BackHallManager::onTick() {}

} // namespace gamelayer::g1033
