#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "engine_base/Ids.h"
#include "engine_base/util/VectorUtil.h"

namespace gamelayer::host::client {

class Entity;
class PlayerEntity;

/// An item to drop into the world.
struct ItemDrop {
    int itemId = 0;
    int count = 1;
    int meta = 0;
    int life = 0;
    Vector3 position;
    Vector3 motion{};
    /// Whether it merges with like items near it.
    bool isCombine = false;
    /// Whether it stays beyond its `life`.
    bool isEverLife = false;
};

/// The world as this client has it. What is changed here, the server does not learn.
class World {
public:
    virtual ~World() = default;

    /// In ticks; a day has 24000.
    virtual std::int64_t getWorldTime() const = 0;
    /// 0 is air.
    virtual int getBlockId(Vector3i block) const = 0;
    /// The block's variant.
    virtual int getBlockMeta(Vector3i block) const = 0;
    /// Whether the block was set.
    virtual bool setBlock(Vector3i block, int blockId, int meta, int flag) = 0;
    /// Removes the block.
    virtual void setBlockToAir(Vector3i block) = 0;

    /// Empty if the world holds none of that id.
    virtual std::shared_ptr<Entity> getEntity(EntityId id) const = 0;
    /// `RemoveEntityEvent` may be raised inside the call.
    virtual void removeEntity(EntityId id) = 0;
    /// Makes an NPC that only stands there. Like the next three, it is not in the world until it is spawned.
    virtual std::shared_ptr<Entity> addActorNpc(const Vector3& position, double yaw, std::string_view actor) = 0;
    /// Makes an NPC that can be talked to.
    virtual std::shared_ptr<Entity> addSessionNpc(const Vector3& position, double yaw, int type,
                                                  std::string_view actor) = 0;
    /// Makes a rail car.
    virtual std::shared_ptr<Entity> addRailCar(const Vector3& position, double yaw, std::string_view actor,
                                               bool isRun) = 0;
    /// Makes a bullet that flies from one entity to another.
    virtual std::shared_ptr<Entity> addCreatureBullet(EntityId thrower, EntityId target) = 0;
    /// `SpawnEntityEvent` may be raised inside the call.
    virtual void spawnEntityInWorld(const std::shared_ptr<Entity>& entity) = 0;
    /// Makes and spawns a dropped item. `SpawnEntityEvent` may be raised inside the call.
    virtual EntityId spawnItemInWorld(const ItemDrop& item) = 0;
    /// Gives a player his own model back.
    virtual void restorePlayerActor(const std::shared_ptr<PlayerEntity>& player) = 0;
};

/// Effects that stand in the world by themselves.
class EffectApi {
public:
    virtual ~EffectApi() = default;
    /// Starts an effect from a template and returns the name by which it is removed.
    virtual std::string addSimpleEffect(std::string_view templateName, const Vector3& position, double yaw,
                                        int duration, const Vector3& scale) = 0;
    /// Does nothing to an effect that has ended.
    virtual void removeSimpleEffect(std::string_view effectName) = 0;
};

} // namespace gamelayer::host::client
