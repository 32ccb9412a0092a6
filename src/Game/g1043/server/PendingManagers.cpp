// Placeholder bodies, replaced by the real ones as they are written.

#include <memory>

#include "Game/g1043/server/GameMatch.h"
#include "Game/g1043/server/data/DbUtil.h"
#include "Game/g1043/server/listener/Listeners.h"
#include "Game/g1043/server/process/Processes.h"
#include "Game/g1043/server/settlement/Settlements.h"
#include "Game/g1043/server/util/ReportUtil.h"

namespace gamelayer::g1043 {

void SkillManager::createSkill(const SkillRow&, GamePlayer&, const Vector3&) {}
void SkillManager::onTick(Ticks) {}
void DeBuffManager::createDeBuff(GamePlayer&, GamePlayer&, const PropertyRow&) {}
void DeBuffManager::onTick(Ticks) {}
void BlockManager::clearPlayerBlock(const GamePlayer&) {}
void TeamManager::InitTeams() {}

std::unique_ptr<BaseProcess> makeTeamProcess(GameMatch& match) {
    return std::make_unique<BaseProcess>(match);
}
std::unique_ptr<BaseProcess> makePersonalProcess(GameMatch& match) {
    return std::make_unique<BaseProcess>(match);
}
std::unique_ptr<BaseProcess> makePvpProcess(GameMatch& match) {
    return std::make_unique<BaseProcess>(match);
}
std::unique_ptr<BaseProcess> makeChickenProcess(GameMatch& match) {
    return std::make_unique<BaseProcess>(match);
}

void initPlayerListener(GameMatch&) {}
void initBlockListener(GameMatch&) {}
void initDBDataListener(GameMatch&) {}
void initLogicListener(GameMatch&) {}
void loadGMCommands(GameMatch&) {}

void TeamSettlement::SendSettlementResult(GameMatch&, PlayerList, int, int) {}
void PersonalSettlement::SendSettlementResult(GameMatch&, int) {}
void PvpSettlement::SendSettlementResult(GameMatch&, DuelSeats, int, int, std::function<void()>) {}
void ChickenSettlement::SendSettlementResult(GameMatch&, std::shared_ptr<GamePlayer>, int, int, bool) {}

void ReportUtil::reportUpgrade(GamePlayer&) {}
void ReportUtil::reportDie(GamePlayer&) {}
void ReportUtil::reportGameStart(GamePlayer&, Ticks, int) {}

void DbUtil::getPlayerData(GamePlayer&) {}
void DbUtil::savePlayerData(GamePlayer&, bool) {}
bool DbUtil::CanSavePlayerData(const GamePlayer&, int) {
    return false;
}

} // namespace gamelayer::g1043
