// Placeholder bodies, replaced by the real ones as they are written.

#include <memory>

#include "Game/g1043/server/GameMatch.h"
#include "Game/g1043/server/listener/Listeners.h"
#include "Game/g1043/server/process/Processes.h"

namespace gamelayer::g1043 {

void SupplyManager::init() {}
void SupplyManager::onPlayerMove(GamePlayer&, const Vector3&) {}
void SupplyManager::playerReceiveWeapon(UserId) {}
void SupplyManager::closeFor(UserId) {}
void SkillManager::createSkill(const SkillRow&, GamePlayer&, const Vector3&) {}
void SkillManager::onTick(Ticks) {}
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

} // namespace gamelayer::g1043
