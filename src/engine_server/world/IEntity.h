#pragma once

#include <concepts>
#include <memory>

#include "engine_server/world/BaseBtTree.h"
#include "host/server/Entity.h"

namespace gamelayer::server {

/// The handle as one of its own kind, such as `host::PlayerEntity`; null if the entity is of another kind.
template <std::derived_from<host::Entity> Kind>
std::shared_ptr<Kind> dynamicCastEntity(const host::EntityPtr& entity) {
    return std::dynamic_pointer_cast<Kind>(entity);
}

/// The layer's object for one entity of the world. A mode derives its own for a kind: see `EntityCache`.
class IEntity : public BaseBtTree {
public:
    /// What a wrapper is made from. A derived class only passes it on.
    struct Spawn {
        Dispatcher& commonData;
        BtTreeHelper& trees;
        host::EntityPtr entity;
        int type;
        Value properties;
    };

    explicit IEntity(const Spawn& spawn);

    /// An `EntityType`.
    const int type;
    const EntityId entityId;
    /// Whatever the wrapper's maker passed; null for an entity that the host reported.
    Value properties;

    /// Null once the entity has left the world, and if it is no `Kind`.
    template <class Kind = host::Entity>
    std::shared_ptr<Kind> getEntity() const {
        return dynamicCastEntity<Kind>(entity);
    }

protected:
    /// Runs right after construction, before the wrapper can be looked up.
    virtual void onCreate() {}
    /// Runs once, when the entity has left the world. The handle is gone by then.
    virtual void onDestroy() {}

private:
    friend class EntityCache;

    void onRemove();

    host::EntityPtr entity;
};

} // namespace gamelayer::server
