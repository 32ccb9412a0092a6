#pragma once

#include <functional>
#include <map>
#include <memory>

#include "engine_base/define/EntityDefine.h"
#include "engine_server/world/IEntity.h"

namespace gamelayer::server {

class CommonDataEvents;

/// The wrappers of the world's entities, from the host's report of a spawn to that of the removal.
class EntityCache {
public:
    using Creator = std::function<std::shared_ptr<IEntity>(const IEntity::Spawn&)>;

    EntityCache(CommonDataEvents& commonDataEvents, BtTreeHelper& btTreeHelper);

    /// From now on entities of that `EntityType` are wrapped by what the creator makes.
    void registerEntityType(int type, Creator creator) { kinds.registerEntityType(type, std::move(creator)); }

    /// An earlier wrapper of the same entity is replaced, and is not told.
    std::shared_ptr<IEntity> createEntityCache(const host::EntityPtr& entity, int type, Value properties = nullptr);
    void removeEntityCache(EntityId entityId);
    /// Null if the id has no wrapper.
    std::shared_ptr<IEntity> getEntity(EntityId entityId) const;

private:
    CommonDataEvents& commonData;
    BtTreeHelper& trees;
    EntityDefine<Creator> kinds;
    std::map<EntityId, std::shared_ptr<IEntity>> wrappers;
};

} // namespace gamelayer::server
