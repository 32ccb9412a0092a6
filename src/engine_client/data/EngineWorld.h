#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "host/client/World.h"

namespace gamelayer::client {

class BasePlayer;

/// The client's world. Until the game is ready there is none: reads then give 0 or nothing, and changes do nothing.
class EngineWorld {
public:
    using Entity = host::client::Entity;
    /// Sets an entity up before it enters the world.
    using Creator = std::function<void(Entity&)>;

    explicit EngineWorld(host::client::EffectApi& effectApi) : effects(effectApi) {}

    void setWorld(std::shared_ptr<host::client::World> hostWorld) { world = std::move(hostWorld); }
    const std::shared_ptr<host::client::World>& getWorld() const { return world; }

    bool isNight() const;
    int getBlockId(Vector3i block) const { return world ? world->getBlockId(block) : 0; }
    int getBlockMeta(Vector3i block) const { return world ? world->getBlockMeta(block) : 0; }
    /// The default meta is 1, not 0.
    bool setBlock(Vector3i block, int blockId, int meta = 1, int flag = 1);
    void setBlockToAir(Vector3i block);

    std::shared_ptr<Entity> getEntity(EntityId id) const { return world ? world->getEntity(id) : nullptr; }
    void removeEntity(EntityId id);
    std::optional<EntityId> addActorNpc(const Vector3& position, double yaw, std::string_view actor = {},
                                        const Creator& creator = {});
    std::optional<EntityId> addSessionNpc(const Vector3& position, double yaw, int type, std::string_view actor = {},
                                          const Creator& creator = {});
    std::optional<EntityId> addRailCar(const Vector3& position, double yaw, std::string_view actor, bool isRun,
                                       const Creator& creator = {});
    std::optional<EntityId> addCreatureBullet(EntityId thrower, EntityId target, const Creator& creator = {});
    std::optional<EntityId> addEntityItem(const host::client::ItemDrop& item);
    void restorePlayerActor(const BasePlayer& player);

    /// Needs no world. The result names the effect; it is empty if the template's name is too short to be a file's.
    std::string addSimpleEffect(std::string_view templateName, const Vector3& position, double yaw, int duration,
                                const Vector3& scale = VectorUtil::ONE);
    void removeSimpleEffect(std::string_view effectName);

private:
    std::optional<EntityId> spawn(const std::shared_ptr<Entity>& entity, const Creator& creator);

    host::client::EffectApi& effects;
    std::shared_ptr<host::client::World> world;
};

} // namespace gamelayer::client
