/*
 * Holds a world that consists of maps and a settable clock: what was put in can be read back, and
 * nothing moves or changes by itself. Reads leave no trace, while the changes that the layer asks
 * for are recorded through the link. Beside it stands an effects interface that records its calls
 * and hands out names.
 */
#pragma once

#include <map>
#include <memory>

#include "host/client/World.h"
#include "standin/client/Entities.h"
#include "standin/client/Link.h"

namespace gamelayer::standin::client {

/// The blocks and entities of one game.
class World final : public host::client::World {
public:
    using EntityHandle = std::shared_ptr<host::client::Entity>;

    // Keeps a reference, so the link must outlive the world.
    explicit World(Link& clientLink) : link(clientLink) {}

    // Stays as it is until someone outside assigns it; nothing here advances it.
    std::int64_t worldTime = 0;

    /// Lets an entity come into sight, as when the server spawns it.
    EntityId spawn(int entityType, const Value& properties = {});
    /// Makes a player's entity, and raises no event.
    std::shared_ptr<Player> addPlayer(Identity who, std::shared_ptr<const Belongings> belongings);

    std::int64_t getWorldTime() const override { return worldTime; }
    int getBlockId(Vector3i block) const override { return blockAt(block).id; }
    int getBlockMeta(Vector3i block) const override { return blockAt(block).meta; }
    bool setBlock(Vector3i block, int blockId, int meta, int flag) override;
    void setBlockToAir(Vector3i block) override;
    EntityHandle getEntity(EntityId id) const override { return entities.contains(id) ? entities.at(id) : nullptr; }
    void removeEntity(EntityId id) override;
    EntityHandle addActorNpc(const Vector3& position, double yaw, std::string_view actor) override;
    EntityHandle addSessionNpc(const Vector3& position, double yaw, int type, std::string_view actor) override;
    EntityHandle addRailCar(const Vector3& position, double yaw, std::string_view actor, bool isRun) override;
    EntityHandle addCreatureBullet(EntityId thrower, EntityId target) override;
    void spawnEntityInWorld(const EntityHandle& entity) override;
    EntityId spawnItemInWorld(const host::client::ItemDrop& item) override;
    void restorePlayerActor(const std::shared_ptr<host::client::PlayerEntity>& player) override;

private:
    // The zeros are what a reader gets for a position that was never set or was turned to air.
    struct Block {
        int id = 0, meta = 0;
    };

    Block blockAt(Vector3i block) const { return blocks.contains(block) ? blocks.at(block) : Block{}; }
    // The counter goes up before use, so the first id is 1 and a new entity never gets 0. The
    // entity is not yet in `entities`; that is the work of `enter`.
    std::shared_ptr<Entity> make(int entityType) { return std::make_shared<Entity>(EntityId{++lastId}, entityType); }
    void enter(const std::shared_ptr<Entity>& entity, const Value& properties);

    Link& link;
    std::int64_t lastId = 0;
    std::map<Vector3i, Block> blocks;
    // Shares ownership: an entity erased here lives on while someone still holds its handle.
    std::map<EntityId, EntityHandle> entities;
};

// Keeps no list of running effects. The duration is only recorded, so no effect ends by itself.
class Effects final : public host::client::EffectApi {
public:
    explicit Effects(Recorder recorder) : record(std::move(recorder)) {}

    std::string addSimpleEffect(std::string_view templateName, const Vector3& position, double yaw, int duration,
                                const Vector3& scale) override {
        record("addSimpleEffect", templateName, position, yaw, duration, scale);
        // The first effect is called "effect1" and the next "effect2". Removal does not lower the
        // count, so one `Effects` does not give the same name to two effects in turn.
        return "effect" + std::to_string(++count);
    }
    void removeSimpleEffect(std::string_view effectName) override { record("removeSimpleEffect", effectName); }

private:
    Recorder record;
    int count = 0;
};

} // namespace gamelayer::standin::client
