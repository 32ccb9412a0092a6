/*
 * Passes world operations on to the host's World, which setWorld must have supplied first. They
 * reach it through world(), so the check for a missing world sits in one place. Methods that take
 * a Creator let the host make the entity and hand it to spawn, which adjusts it, puts it into the
 * world and returns its id. Apart from the handle no state is kept here, so reads of blocks,
 * entities and the clock show what the host holds at that moment.
 */
#include "engine_server/world/EngineWorld.h"

#include "engine_base/Errors.h"
#include "engine_base/util/NumberUtil.h"
#include "engine_server/player/PlayerOperations.h"
#include "host/server/NpcEntity.h"
#include "host/server/World.h"

namespace gamelayer::server {
namespace {

constexpr std::int64_t ticksPerDay = 24000;
constexpr std::int64_t nightfall = 12000;

} // namespace

// Fetched anew for each operation, since setWorld may replace the handle and so end the world
// behind an older reference.
host::World& EngineWorld::world() const {
    if (!handle) throw UsageError("the world is used before game init");
    return *handle;
}

void EngineWorld::stopWorldTime(std::int64_t time) {
    world().setWorldTime(time);
    world().setTimeStopped(true);
}

// The clock does not go on from where it stood: it runs from `time`, which is noon unless the
// caller gives another.
void EngineWorld::startWorldTime(std::int64_t time) {
    world().setTimeStopped(false);
    world().setWorldTime(time);
}

void EngineWorld::setQuickWorldTime(std::int64_t ticks, double speed, std::int64_t endTime) {
    world().setQuickWorldTime(ticks, speed, endTime);
}

bool EngineWorld::isNight() const {
    // Takes the hour within the day: 36000 ticks give 12000, which is already night, while 30000
    // give 6000, which is day.
    return floorMod(world().getWorldTime(), ticksPerDay) >= nightfall;
}

void EngineWorld::resetMap() {
    world().resetMap();
}

void EngineWorld::setBlockToAir(const Vector3i& blockPos) {
    world().setBlockToAir(blockPos);
}

void EngineWorld::setBlock(const Vector3i& blockPos, int id, int meta, int flag, bool immediate) {
    world().setBlock(blockPos, id, meta, flag, immediate);
}

int EngineWorld::getBlockId(const Vector3i& blockPos) const {
    return world().getBlockId(blockPos);
}

int EngineWorld::getBlockMeta(const Vector3i& blockPos) const {
    return world().getBlockMeta(blockPos);
}

bool EngineWorld::isBlockChange(const Vector3i& blockPos) const {
    return world().isInChangeRecord(blockPos);
}

void EngineWorld::createSchematic(std::string_view schematicName, const Vector3i& startPos,
                                  const SchematicOptions& how) {
    // The host takes these by position and in another order than SchematicOptions declares them.
    // Neighbouring bools and ints convert silently, so a swapped pair would still compile.
    world().createSchematic(schematicName, startPos, how.placeRakssid, how.reversalX, how.reversalZ, how.coverOldBlock,
                            how.placeBlockId, how.placeOffset, how.extraParam);
}

void EngineWorld::destroySchematic(std::string_view schematicName, const Vector3i& startPos,
                                   const SchematicOptions& how) {
    world().destroySchematic(schematicName, startPos, how.placeRakssid, how.reversalX, how.reversalZ, how.placeOffset,
                             how.extraParam);
}

host::EntityPtr EngineWorld::getEntity(EntityId entityId) const {
    return world().getEntity(entityId);
}

void EngineWorld::removeEntity(EntityId entityId) {
    world().removeEntity(entityId);
}

std::string EngineWorld::getEntitiesWithinAABBExcludingEntityReturnJson(host::Entity& entity,
                                                                        const Vector3& box) const {
    return world().getEntitiesWithinAABBExcludingEntityReturnJson(entity, box);
}

// The host returns an id here and not an entity, so there is nothing to run a Creator on. The same
// holds for the four adders below.
EntityId EngineWorld::addEntityItem(int itemId, int count, int meta, int life, const Vector3& position,
                                    const Vector3& motion, bool isCombine, bool isEverLife) {
    return world().spawnItemInWorld(itemId, count, meta, life, position, motion, isCombine, isEverLife);
}

EntityId EngineWorld::addRankNpc(const Vector3& position, double yaw, std::string_view name) {
    return world().addRankNpc(position, yaw, name);
}

EntityId EngineWorld::addMerchantNpc(const Vector3& position, double yaw, std::string_view name) {
    return world().addMerchant(position, yaw, name);
}

EntityId EngineWorld::addVehicleNpc(const Vector3& position, int type, double yaw) {
    return world().addVehicle(position, type, yaw);
}

EntityId EngineWorld::addRobot(const Vector3& position, int id, double yaw, std::string_view actor) {
    return world().addRobot(position, id, yaw, actor);
}

EngineWorld::Creator EngineWorld::figure(std::function<void(host::NpcEntity&)> setUp) {
    return [setUp = std::move(setUp)](host::Entity& entity) {
        // The cast of a pointer gives null for another kind of entity, where a cast of a reference
        // would throw. `setUp` must not be empty, as calling it would throw
        // std::bad_function_call.
        if (auto* const npc = dynamic_cast<host::NpcEntity*>(&entity)) setUp(*npc);
    };
}

// The order matters: the creator runs before the entity enters the world, so if it throws, nothing
// is spawned. An empty creator is skipped.
EntityId EngineWorld::spawn(const host::EntityPtr& entity, const Creator& creator) {
    if (!entity) throw UsageError("the host made no entity to spawn");
    if (creator) creator(*entity);
    world().spawnEntityInWorld(entity);
    return entity->hashCode();
}

// The host call is evaluated first, so `creator` gets an entity that already exists, and a null
// from the host ends in spawn's UsageError. The adders below follow the same pattern.
EntityId EngineWorld::addCreatureNpc(const Vector3& position, int id, double yaw, std::string_view actor,
                                     const Creator& creator) {
    return spawn(world().addCreature(position, id, yaw, actor), creator);
}

EntityId EngineWorld::addActorNpc(const Vector3& position, double yaw, std::string_view actor, const Creator& creator) {
    return spawn(world().addActorNpc(position, yaw, actor), creator);
}

EntityId EngineWorld::addSessionNpc(const Vector3& position, double yaw, int type, std::string_view actor,
                                    const Creator& creator) {
    return spawn(world().addSessionNpc(position, yaw, type, actor), creator);
}

EntityId EngineWorld::addFlyingMount(const Vector3& position, double yaw, int settingId, const Creator& creator) {
    return spawn(world().addFlyingMount(position, yaw, settingId), creator);
}

EntityId EngineWorld::addFloatingMount(const Vector3& position, double yaw, int settingId, const Creator& creator) {
    return spawn(world().addFloatingMount(position, yaw, settingId), creator);
}

EntityId EngineWorld::addSkillThrowable(const PlayerOperations& player, const Creator& creator) {
    const auto thrower = player.getEntityPlayer();
    // An id has to be returned, so a missing thrower is an error here, unlike in
    // changePlayerActor, which then does nothing.
    if (!thrower) throw UsageError("user " + player.userId.text() + " has left and can throw nothing");
    return spawn(world().addSkillThrowable(*thrower), creator);
}

EntityId EngineWorld::addRailCar(const Vector3& position, double yaw, std::string_view actor, bool isRun,
                                 const Creator& creator) {
    return spawn(world().addRailCar(position, yaw, actor, isRun), creator);
}

EntityId EngineWorld::addCreatureBullet(EntityId throwerId, EntityId targetId, const Creator& creator) {
    return spawn(world().addCreatureBullet(throwerId, targetId), creator);
}

EntityId EngineWorld::addEntityPlayerAI(const Vector3& initPos, std::string_view name, Rakssid rakssid,
                                        const Creator& creator) {
    return spawn(world().addEntityPlayerAI(initPos, name, rakssid), creator);
}

void EngineWorld::addSimpleEffect(std::string_view name, const Vector3& position, double yaw, double duration,
                                  Rakssid target, double scale) {
    world().addSimpleEffect(name, position, yaw, duration, target, scale);
}

void EngineWorld::changePlayerActor(const PlayerOperations& player, std::string_view actor, std::string_view bodyId) {
    // The player is looked up before the world, so for one who has left this returns quietly even
    // before game init.
    if (const auto entity = player.getEntityPlayer()) world().changePlayerActor(*entity, actor, bodyId);
}

void EngineWorld::restorePlayerActor(const PlayerOperations& player) {
    if (const auto entity = player.getEntityPlayer()) world().restorePlayerActor(*entity);
}

// What is added goes straight to the host's shop; this class keeps no copy to read or take back.
void EngineWorld::addGoodsGroupToShop(int type, std::string_view icon, std::string_view name) {
    world().addGoodsGroupToShop(type, icon, name);
}

void EngineWorld::addGoodsToShop(int type, const host::Goods& goods) {
    world().addGoodsToShop(type, goods);
}

} // namespace gamelayer::server
