#pragma once

#include <memory>
#include <string_view>

#include "engine_base/Ids.h"
#include "engine_base/value/Value.h"
#include "host/HostEvent.h"

namespace gamelayer::host::client {

/// An entity of the client's world. The handle stays safe to use after the host has dropped the entity.
class Entity {
public:
    virtual ~Entity() = default;
    /// Its id on this client, never 0.
    virtual EntityId hashCode() const = 0;
    /// Whether it is of the host's class for that `EntityType`, or of one derived from it.
    virtual bool isA(int entityType) const = 0;
};

/// An entity has entered the world. The layer passes `properties` on unread, and ignores this until the game is ready.
struct SpawnEntityEvent : HostEvent<void(const std::shared_ptr<Entity>&, int entityType, const Value& properties)> {
    static constexpr std::string_view name = "SpawnEntityEvent";
};

/// An entity has left the world.
struct RemoveEntityEvent : HostEvent<void(EntityId)> {
    static constexpr std::string_view name = "RemoveEntityEvent";
};

} // namespace gamelayer::host::client
