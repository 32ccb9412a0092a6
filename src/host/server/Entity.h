#pragma once

#include <memory>
#include <string_view>

#include "engine_base/Ids.h"
#include "engine_base/util/VectorUtil.h"
#include "host/HostEvent.h"

namespace gamelayer::host {

/// Something in the world. The layer may hold the handle after the host has dropped the entity; its operations must
/// then be harmless. Kinds with operations of their own derive from it.
class Entity {
public:
    virtual ~Entity() = default;
    /// Its id: never 0, and never used again.
    virtual EntityId hashCode() const = 0;
    virtual Vector3 getPosition() const = 0;
    /// Takes it out of the world. `RemoveEntityEvent` follows later.
    virtual void setDead() = 0;
};

using EntityPtr = std::shared_ptr<Entity>;

/// An entity of that `EntityType` has entered the world.
struct SpawnEntityEvent : HostEvent<void(const EntityPtr&, int entityType)> {
    static constexpr std::string_view name = "SpawnEntityEvent";
};

/// An entity has left the world.
struct RemoveEntityEvent : HostEvent<void(EntityId)> {
    static constexpr std::string_view name = "RemoveEntityEvent";
};

} // namespace gamelayer::host
