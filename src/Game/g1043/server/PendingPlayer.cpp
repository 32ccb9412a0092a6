// Placeholder bodies, replaced by the real ones as they are written.

#include "Game/g1043/server/GamePlayer.h"

namespace gamelayer::g1043 {

// The player: creation, documents, tick, respawn, team, names, parachute, money, season.
void GamePlayer::init() {}
void GamePlayer::initDataFromDB(const Object&, int) {}
void GamePlayer::onTick(std::int64_t) {}
void GamePlayer::onMove(const Vector3&) {}
void GamePlayer::onPlayerRespawn() {}
void GamePlayer::getResetItem() {}
void GamePlayer::resetCurrentItem() {}
void GamePlayer::setTeamId(int newTeamId) {
    teamId = newTeamId;
}
void GamePlayer::sendNameToOtherPlayers() {}
bool GamePlayer::isGameVip() const {
    return false;
}
void GamePlayer::onMoneyChange() {}
void GamePlayer::teleInitPos() {}
void GamePlayer::onOpenParachute() {}
void GamePlayer::getUserSeasonInfo(int) {}
void GamePlayer::initMaxHealthByLevel(int) {}
void GamePlayer::initModuleBlockData() {}
Object GamePlayer::buildGameData() const {
    return gameData;
}
std::string GamePlayer::buildShowName() const {
    return name;
}

// Levels, experience and kill combos.
void GamePlayer::addExp(double) {}
void GamePlayer::addLvUpReward() {}
Value GamePlayer::getLvUpData() const {
    return Object{};
}
void GamePlayer::showLvUpReward() {}
int GamePlayer::getCombo() const {
    return 1;
}

// The match reward.
Reward GamePlayer::getRewardInfo(const AwardRow&, bool) {
    return {};
}
double GamePlayer::getFinalIntegral(double integral) const {
    return integral;
}
bool GamePlayer::checkFirstAward() {
    return false;
}
void GamePlayer::doReward(const Reward&) {}
void GamePlayer::doDoubleReward() {}
void GamePlayer::addFragment() {}

// Task progress.
void TaskController::packingProgressData(GamePlayer&, int, std::string_view, const Value&, double) {}
void TaskController::saveTaskProcesses(GamePlayer&, const Object&) {}
void TaskController::saveWinProgresses(GamePlayer&) const {}

} // namespace gamelayer::g1043
