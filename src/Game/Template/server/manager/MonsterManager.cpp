#include "Game/Template/server/manager/MonsterManager.h"

namespace gamelayer::g11037 {

void MonsterManager::init(const std::vector<host::MonsterSetting>& settings) {
    for (const host::MonsterSetting& setting : settings) host.addMonsterSetting(setting);
}

void MonsterManager::onTick(host::Ticks ticks) {
    // A walk that calls out walks a copy.
    for (const auto& [entityId, monster] : std::map{monsters}) {
        if (monsters.contains(entityId)) monster->onTick(ticks);
    }
}

} // namespace gamelayer::g11037
