/*
 * Keeps the script-side object of each host entity under its client id, updates it each tick and
 * translates ids between server and client. `init` must come first for the translation to work,
 * and `destroy` ends it.
 */
#include "engine_client/entity/EntityCache.h"

#include <vector>

#include "engine_client/entity/IEntity.h"
#include "host/client/ClientHostApi.h"
#include "host/client/NetworkApi.h"

namespace gamelayer::client {

EntityCache::EntityCache(ClientGame& clientGame) : game(clientGame), classes(&make<IEntity>) {}

void EntityCache::init() {
    ids = &game.host().network().getLuaDataCache();
    entities.clear();
}

void EntityCache::destroy() {
    // Cleared before the objects die, so an id translated during their destruction gives 0.
    ids = nullptr;
    // They die after the map is empty, because a plug-in's class may look into it as it dies.
    const auto formerEntities = std::exchange(entities, {});
}

void EntityCache::onTick(Millis frameTime) {
    // An update may add or remove entities, which could invalidate an iterator over the map. The
    // copied pointers also keep each object alive during its own update.
    std::vector<EntityPtr> snapshot;
    snapshot.reserve(entities.size());
    for (const auto& [id, entity] : entities) snapshot.push_back(entity);
    for (const EntityPtr& entity : snapshot) {
        // Skips an object that an earlier update in this tick removed or replaced.
        if (getEntity(entity->entityId) == entity) entity->onUpdate(frameTime);
    }
}

EntityCache::EntityPtr EntityCache::createEntityCache(const EntitySpawn& spawn) {
    // `spawn.entity` must not be empty, since `IEntity` takes its id from it.
    EntityPtr entity = classes.getCreator(spawn.type)(game, spawn);
    // The new object is not in the map yet, so `getEntity` does not find it from within
    // `onCreate`.
    entity->onCreate();
    entities[entity->entityId] = entity;
    return entity;
}

void EntityCache::removeEntityCache(EntityId entityId) {
    if (const EntityPtr entity = getEntity(entityId)) {
        // Still findable by its id while this runs.
        entity->onRemove();
        entities.erase(entityId);
    }
}

EntityCache::EntityPtr EntityCache::getEntity(EntityId entityId) const {
    const auto found = entities.find(entityId);
    return found != entities.end() ? found->second : nullptr;
}

EntityId EntityCache::getClientId(EntityId serverId) const {
    return ids ? ids->getClientId(serverId) : EntityId{};
}

EntityId EntityCache::getServerId(EntityId clientId) const {
    return ids ? ids->getServerId(clientId) : EntityId{};
}

} // namespace gamelayer::client
