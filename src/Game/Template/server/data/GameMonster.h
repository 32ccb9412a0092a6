#pragma once

#include "engine_base/Ids.h"
#include "host/server/TimerApi.h"

namespace gamelayer::g11037 {

/// What the mode knows of one creature, such as one from `EngineWorld::addCreatureNpc`. Derive a class for each kind.
class GameMonster {
public:
    explicit GameMonster(EntityId creature) : entityId(creature) {}
    virtual ~GameMonster() = default;

    const EntityId entityId;

    /// Every second. It may add and remove monsters, itself included.
    virtual void onTick(host::Ticks /*ticks*/) {}
};

} // namespace gamelayer::g11037
