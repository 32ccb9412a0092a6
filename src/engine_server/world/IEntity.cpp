#include "engine_server/world/IEntity.h"

namespace gamelayer::server {

IEntity::IEntity(const Spawn& spawn)
    : BaseBtTree(spawn.commonData, spawn.trees),
      type(spawn.type),
      entityId(spawn.entity->hashCode()),
      properties(spawn.properties),
      entity(spawn.entity) {}

void IEntity::onRemove() {
    // `onDestroy` may ask for this very removal again.
    if (!entity) return;
    entity = nullptr;
    onDestroy();
    removeBtTree();
    endSubscriptions();
}

} // namespace gamelayer::server
