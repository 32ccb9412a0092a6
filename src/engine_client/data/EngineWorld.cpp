/*
 * Wraps the host's world so that callers need no test of their own for a missing one, and reports
 * new entities by id. The methods for NPCs, rail cars and creature bullets have the host build an
 * entity and pass it to `spawn`, which sets it up, enters it into the world and returns its id.
 * Effects go to a separate host object and do not depend on the world.
 */
#include "engine_client/data/EngineWorld.h"

#include "engine_base/util/NumberUtil.h"
#include "engine_client/data/BasePlayer.h"
#include "host/client/Entity.h"

namespace gamelayer::client {
namespace {

constexpr std::int64_t ticksPerDay = 24000;
constexpr std::int64_t nightfall = 12000;
constexpr std::string_view effectFileEnding = ".effect";

} // namespace

bool EngineWorld::isNight() const {
    // World time is first reduced to the time within its day: 37000 gives 13000, which is night,
    // while 30000 gives 6000, which is not. Exactly 12000 already counts as night.
    return world && floorMod(world->getWorldTime(), ticksPerDay) >= nightfall;
}

bool EngineWorld::setBlock(Vector3i block, int blockId, int meta, int flag) {
    return world && world->setBlock(block, blockId, meta, flag);
}

void EngineWorld::setBlockToAir(Vector3i block) {
    if (world) world->setBlockToAir(block);
}

void EngineWorld::removeEntity(EntityId id) {
    if (world) world->removeEntity(id);
}

std::optional<EntityId> EngineWorld::addActorNpc(const Vector3& position, double yaw, std::string_view actor,
                                                 const Creator& creator) {
    // With no world the call to the host is not evaluated at all, so `spawn` may rely on `world`.
    return world ? spawn(world->addActorNpc(position, yaw, actor), creator) : std::nullopt;
}

std::optional<EntityId> EngineWorld::addSessionNpc(const Vector3& position, double yaw, int type,
                                                   std::string_view actor, const Creator& creator) {
    return world ? spawn(world->addSessionNpc(position, yaw, type, actor), creator) : std::nullopt;
}

std::optional<EntityId> EngineWorld::addRailCar(const Vector3& position, double yaw, std::string_view actor, bool isRun,
                                                const Creator& creator) {
    return world ? spawn(world->addRailCar(position, yaw, actor, isRun), creator) : std::nullopt;
}

std::optional<EntityId> EngineWorld::addCreatureBullet(EntityId thrower, EntityId target, const Creator& creator) {
    return world ? spawn(world->addCreatureBullet(thrower, target), creator) : std::nullopt;
}

std::optional<EntityId> EngineWorld::addEntityItem(const host::client::ItemDrop& item) {
    if (!world) return std::nullopt;
    // The host builds and spawns the item in one call, so there is no moment for a `Creator` to
    // run.
    return world->spawnItemInWorld(item);
}

void EngineWorld::restorePlayerActor(const BasePlayer& player) {
    if (world && player.Player) world->restorePlayerActor(player.Player);
}

std::optional<EntityId> EngineWorld::spawn(const std::shared_ptr<Entity>& entity, const Creator& creator) {
    // The host may hand back no entity; the creator is then not called and nothing is spawned.
    if (!entity) return std::nullopt;
    // This comes before the spawn, so that the entity is already set up when it enters the world.
    // The test is needed because calling an empty `std::function` throws.
    if (creator) creator(*entity);
    world->spawnEntityInWorld(entity);
    return entity->hashCode();
}

std::string EngineWorld::addSimpleEffect(std::string_view templateName, const Vector3& position, double yaw,
                                         int duration, const Vector3& scale) {
    // The ending has 7 characters, so a name of 7 or fewer is refused and "a.effect", with 8,
    // passes. Only the length is compared.
    if (templateName.size() <= effectFileEnding.size()) return {};
    return effects.addSimpleEffect(templateName, position, yaw, duration, scale);
}

void EngineWorld::removeSimpleEffect(std::string_view effectName) {
    if (!effectName.empty()) effects.removeSimpleEffect(effectName);
}

} // namespace gamelayer::client
