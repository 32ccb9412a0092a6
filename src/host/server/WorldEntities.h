#pragma once

#include <string>
#include <string_view>

#include "host/server/Entity.h"

namespace gamelayer::host {

class PlayerEntity;

/// The entities of the world. `SpawnEntityEvent` and `RemoveEntityEvent` come later, never inside these calls.
/// `actor` names the model that the host shows.
class WorldEntities {
public:
    virtual ~WorldEntities() = default;

    /// Null if the id names none.
    virtual EntityPtr getEntity(EntityId id) = 0;
    virtual void removeEntity(EntityId id) = 0;
    /// A JSON text of the entities within a box of that size around the entity, without the entity itself.
    virtual std::string getEntitiesWithinAABBExcludingEntityReturnJson(Entity& entity, const Vector3& box) = 0;

    // Each of these puts an entity into the world at once.
    virtual EntityId spawnItemInWorld(int itemId, int count, int meta, int life, const Vector3& position,
                                      const Vector3& motion, bool isCombine, bool isEverLife) = 0;
    virtual EntityId addRankNpc(const Vector3& position, double yaw, std::string_view name) = 0;
    virtual EntityId addMerchant(const Vector3& position, double yaw, std::string_view name) = 0;
    virtual EntityId addVehicle(const Vector3& position, int type, double yaw) = 0;
    virtual EntityId addRobot(const Vector3& position, int id, double yaw, std::string_view actor) = 0;

    // Each of these makes an entity that nobody sees until `spawnEntityInWorld`.
    virtual EntityPtr addCreature(const Vector3& position, int id, double yaw, std::string_view actor) = 0;
    virtual EntityPtr addActorNpc(const Vector3& position, double yaw, std::string_view actor) = 0;
    virtual EntityPtr addSessionNpc(const Vector3& position, double yaw, int type, std::string_view actor) = 0;
    virtual EntityPtr addFlyingMount(const Vector3& position, double yaw, int settingId) = 0;
    virtual EntityPtr addFloatingMount(const Vector3& position, double yaw, int settingId) = 0;
    virtual EntityPtr addSkillThrowable(PlayerEntity& thrower) = 0;
    virtual EntityPtr addRailCar(const Vector3& position, double yaw, std::string_view actor, bool isRun) = 0;
    virtual EntityPtr addCreatureBullet(EntityId thrower, EntityId target) = 0;
    virtual EntityPtr addEntityPlayerAI(const Vector3& position, std::string_view name, Rakssid rakssid) = 0;
    virtual void spawnEntityInWorld(const EntityPtr& entity) = 0;
    /// Writes the label of an actor figure (one made by `addActorNpc`), shown as it is; empty for none. Also after it
    /// is spawned. An id that names no actor figure changes nothing.
    virtual void updateActorNpcContent(EntityId npc, std::string_view text) = 0;

    /// Shows the player as that model.
    virtual void changePlayerActor(PlayerEntity& player, std::string_view actor, std::string_view bodyId) = 0;
    /// Shows the player as himself again.
    virtual void restorePlayerActor(PlayerEntity& player) = 0;
    /// Shows an effect, for good if the duration is -1, to one player or `everyone`.
    virtual void addSimpleEffect(std::string_view name, const Vector3& position, double yaw, double duration,
                                 Rakssid target, double scale) = 0;
};

} // namespace gamelayer::host
