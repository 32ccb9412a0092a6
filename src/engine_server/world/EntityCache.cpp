/*
 * Builds an entity's wrapper with the creator kept for its type, and holds it by entity id until
 * removal.
 */
#include "engine_server/world/EntityCache.h"

#include "engine_server/network/CommonDataEvents.h"

namespace gamelayer::server {

EntityCache::EntityCache(CommonDataEvents& commonDataEvents, BtTreeHelper& btTreeHelper)
    : commonData(commonDataEvents),
      trees(btTreeHelper),
      kinds([](const IEntity::Spawn& spawn) { return std::make_shared<IEntity>(spawn); }) {}

std::shared_ptr<IEntity> EntityCache::createEntityCache(const host::EntityPtr& entity, int type, Value properties) {
    auto wrapper = kinds.getCreator(type)({commonData, trees, entity, type, std::move(properties)});
    wrapper->onCreate();
    // If `onCreate` throws, the map stays as it was.
    wrappers[wrapper->entityId] = wrapper;
    return wrapper;
}

void EntityCache::removeEntityCache(EntityId entityId) {
    // This shared pointer keeps the wrapper alive through `onRemove`, even if a nested removal
    // from `onDestroy` has already erased the map's entry.
    const auto wrapper = getEntity(entityId);
    if (!wrapper) return;
    wrapper->onRemove();
    wrappers.erase(entityId);
}

std::shared_ptr<IEntity> EntityCache::getEntity(EntityId entityId) const {
    const auto found = wrappers.find(entityId);
    return found != wrappers.end() ? found->second : nullptr;
}

} // namespace gamelayer::server
