#pragma once

#include <map>
#include <memory>
#include <vector>

#include "Game/Template/server/data/GameMonster.h"
#include "host/server/MonsterApi.h"

namespace gamelayer::g11037 {

/// The mode's live monsters.
class MonsterManager {
public:
    explicit MonsterManager(host::MonsterApi& monsterApi) : host(monsterApi) {}

    /// Tells the host how each kind of monster behaves.
    void init(const std::vector<host::MonsterSetting>& settings);
    void addMonster(const std::shared_ptr<GameMonster>& monster) { monsters[monster->entityId] = monster; }
    void removeMonster(EntityId entityId) { monsters.erase(entityId); }
    void onTick(host::Ticks ticks);

private:
    host::MonsterApi& host;
    std::map<EntityId, std::shared_ptr<GameMonster>> monsters;
};

} // namespace gamelayer::g11037
