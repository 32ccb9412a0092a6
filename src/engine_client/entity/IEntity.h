#pragma once

#include <memory>

#include "engine_client/entity/DynamicCast.h"
#include "engine_client/event/EventObservable.h"
#include "host/client/Entity.h"

namespace gamelayer::client {

/// What the host says of an entity as it spawns.
struct EntitySpawn {
    std::shared_ptr<host::client::Entity> entity;
    int type = 0;
    Value properties;
};

/// An entity of the client's world. A plug-in derives a class for a kind and names it to `EntityCache`.
class IEntity : public EventObservable {
public:
    IEntity(ClientGame& clientGame, const EntitySpawn& spawn)
        : EventObservable(clientGame),
          type(spawn.type),
          entityId(spawn.entity->hashCode()),
          entity(DynamicCast::dynamicCastEntity(spawn.type, spawn.entity)),
          properties(spawn.properties) {}

    const int type;
    const EntityId entityId;
    /// Empty once the host has removed it.
    std::shared_ptr<host::client::Entity> entity;
    Value properties;

    virtual void onCreate() {}
    virtual void onUpdate(Millis /*frameTime*/) {}
    /// The host has removed the entity. Neither this nor `onDestroy` runs for one that is left when the game ends.
    virtual void onRemove() {
        entity.reset();
        onDestroy();
    }
    virtual void onDestroy() {}
};

} // namespace gamelayer::client
