/*
 * Changes the world's blocks and entities and tells the layer about them. An entity comes about in
 * two steps: `make` gives it an id, and `enter` puts it into the map and raises the spawn event.
 * `spawn` does both at once, while the NPCs, rail cars and bullets made for the layer wait for
 * `spawnEntityInWorld`. Players go straight into the map.
 */
#include "standin/client/World.h"

namespace gamelayer::standin::client {

EntityId World::spawn(int entityType, const Value& properties) {
    const auto entity = make(entityType);
    enter(entity, properties);
    return entity->id;
}

std::shared_ptr<Player> World::addPlayer(Identity who, std::shared_ptr<const Belongings> belongings) {
    auto player = std::make_shared<Player>(link.record, EntityId{++lastId}, std::move(who), std::move(belongings));
    // The player shares the map and the id counter with the other entities, so `getEntity` finds
    // him too.
    entities[player->hashCode()] = player;
    return player;
}

bool World::setBlock(Vector3i block, int blockId, int meta, int flag) {
    link.record("setBlock", block, blockId, meta, flag);
    // The flag is recorded but not kept, so it cannot be read back.
    blocks[block] = {blockId, meta};
    return true;
}

void World::setBlockToAir(Vector3i block) {
    link.record("setBlockToAir", block);
    blocks.erase(block);
}

void World::removeEntity(EntityId id) {
    link.record("removeEntity", id);
    // An unknown id, or one removed before, is recorded but raises no event. When the event does
    // come, `getEntity` already gives null for the id.
    if (entities.erase(id) > 0) link.raise<host::client::RemoveEntityEvent>(id);
}

World::EntityHandle World::addActorNpc(const Vector3& position, double yaw, std::string_view actor) {
    link.record("addActorNpc", position, yaw, actor);
    // Not in the map yet: `getEntity` gives null for its id until the layer passes the handle to
    // `spawnEntityInWorld`. The position, yaw and actor are only in the trace.
    return make(EntityType::ActorNpc);
}

World::EntityHandle World::addSessionNpc(const Vector3& position, double yaw, int type, std::string_view actor) {
    link.record("addSessionNpc", position, yaw, type, actor);
    return make(EntityType::SessionNpc);
}

World::EntityHandle World::addRailCar(const Vector3& position, double yaw, std::string_view actor, bool isRun) {
    link.record("addRailCar", position, yaw, actor, isRun);
    return make(EntityType::VehicleClient);
}

World::EntityHandle World::addCreatureBullet(EntityId thrower, EntityId target) {
    link.record("addCreatureBullet", thrower, target);
    return make(EntityType::CreatureBullet);
}

void World::spawnEntityInWorld(const EntityHandle& entity) {
    link.record("spawnEntityInWorld", entity);
    if (const auto own = std::dynamic_pointer_cast<Entity>(entity)) enter(own, {});
}

EntityId World::spawnItemInWorld(const host::client::ItemDrop& item) {
    link.record("spawnItemInWorld", item.itemId, item.count, item.meta, item.life, item.position, item.motion,
                item.isCombine, item.isEverLife);
    // The event carries empty properties; what was dropped is seen in the trace alone.
    return spawn(EntityType::Item);
}

void World::restorePlayerActor(const std::shared_ptr<host::client::PlayerEntity>& player) {
    link.record("restorePlayerActor", player);
}

void World::enter(const std::shared_ptr<Entity>& entity, const Value& properties) {
    // Stored before the event, so a handler can already find the entity by its id.
    entities[entity->id] = entity;
    link.raise<host::client::SpawnEntityEvent>(entity, entity->type, properties);
}

} // namespace gamelayer::standin::client
