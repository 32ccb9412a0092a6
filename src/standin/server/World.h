#pragma once

#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "host/server/NpcEntity.h"
#include "host/server/World.h"
#include "standin/server/Items.h"

namespace gamelayer::standin {

class World;

/// An entity that is no player. It stays where it is put.
class Thing final : public host::NpcEntity {
public:
    Thing(std::weak_ptr<World> itsWorld, EntityId entityId, int entityType, const Vector3& at)
        : type(entityType), position(at), world(std::move(itsWorld)), id(entityId) {}

    const int type;
    Vector3 position;
    /// What a dropped item is.
    host::ItemStackInfo stack;

    EntityId hashCode() const override { return id; }
    Vector3 getPosition() const override { return position; }
    void setDead() override;
    void setNameLang(std::string_view textKey) override;
    void setSessionContent(std::string_view json) override;
    void setCanCollided(bool canCollide) override;
    void setHeadName(std::string_view text) override;
    void setBodyId(std::string_view bodyId) override;
    void setSkillName(std::string_view animation) override;
    void setHaloEffectName(std::string_view effect) override;
    void setEffectName(std::string_view effect) override;
    void setTeamId(int team) override;

private:
    template <class... Args>
    void record(std::string_view operation, const Args&... args) const;

    std::weak_ptr<World> world;
    EntityId id;
};

/// Blocks, chests and entities, without physics. Its clock only moves when it is set.
class World final : public host::World, public std::enable_shared_from_this<World> {
public:
    struct Block {
        int id = 0;
        int meta = 0;
    };

    explicit World(std::shared_ptr<Link> serverLink) : link(std::move(serverLink)) {}

    /// Makes the box, both corners included, part of the map as it was loaded.
    void build(const Vector3i& from, const Vector3i& to, Block block);
    /// A change that a player makes during play.
    void changeBlock(const Vector3i& position, Block block) { changes[position] = block; }
    /// Undoes what players changed; what the layer set stays.
    void undoChanges() { changes.clear(); }
    Block blockAt(const Vector3i& position) const;
    /// The positions that hold that block now.
    std::vector<Vector3i> findBlocks(int blockId) const;
    /// The positions of the map as it was loaded, whatever stands there now.
    std::vector<Vector3i> builtPositions() const;
    Slots& chestAt(const Vector3i& position);

    std::shared_ptr<Thing> makeThing(int entityType, const Vector3& position);
    /// The things of that kind in the world, oldest first.
    std::vector<std::shared_ptr<Thing>> things(int entityType) const;
    // The layer hears of these later.
    EntityId spawn(const host::EntityPtr& entity, int entityType);
    void despawn(EntityId id);

    int getBlockId(const Vector3i& position) const override;
    int getBlockMeta(const Vector3i& position) const override;
    void setBlock(const Vector3i& position, int id, int meta, int flag, bool immediate) override;
    void setBlockToAir(const Vector3i& position) override;
    void destroyBlock(const Vector3i& position, bool dropItem) override;
    bool isInChangeRecord(const Vector3i& position) const override;
    void resetMap() override;
    void createSchematic(std::string_view name, const Vector3i& startPos, Rakssid placer, bool reversalX,
                         bool reversalZ, bool coverOldBlock, int placeBlockId, int placeOffset,
                         int extraParam) override;
    void destroySchematic(std::string_view name, const Vector3i& startPos, Rakssid placer, bool reversalX,
                          bool reversalZ, int placeOffset, int extraParam) override;

    host::EntityPtr getEntity(EntityId id) override;
    void removeEntity(EntityId id) override;
    std::string getEntitiesWithinAABBExcludingEntityReturnJson(host::Entity& entity, const Vector3& box) override;
    EntityId spawnItemInWorld(int itemId, int count, int meta, int life, const Vector3& position, const Vector3& motion,
                              bool isCombine, bool isEverLife) override;
    EntityId addRankNpc(const Vector3& position, double yaw, std::string_view name) override;
    EntityId addMerchant(const Vector3& position, double yaw, std::string_view name) override;
    EntityId addVehicle(const Vector3& position, int type, double yaw) override;
    EntityId addRobot(const Vector3& position, int id, double yaw, std::string_view actor) override;
    host::EntityPtr addCreature(const Vector3& position, int id, double yaw, std::string_view actor) override;
    host::EntityPtr addActorNpc(const Vector3& position, double yaw, std::string_view actor) override;
    host::EntityPtr addSessionNpc(const Vector3& position, double yaw, int type, std::string_view actor) override;
    host::EntityPtr addFlyingMount(const Vector3& position, double yaw, int settingId) override;
    host::EntityPtr addFloatingMount(const Vector3& position, double yaw, int settingId) override;
    host::EntityPtr addSkillThrowable(host::PlayerEntity& thrower) override;
    host::EntityPtr addRailCar(const Vector3& position, double yaw, std::string_view actor, bool isRun) override;
    host::EntityPtr addCreatureBullet(EntityId thrower, EntityId target) override;
    host::EntityPtr addEntityPlayerAI(const Vector3& position, std::string_view name, Rakssid rakssid) override;
    void spawnEntityInWorld(const host::EntityPtr& entity) override;
    void updateActorNpcContent(EntityId npc, std::string_view text) override;
    void changePlayerActor(host::PlayerEntity& player, std::string_view actor, std::string_view bodyId) override;
    void restorePlayerActor(host::PlayerEntity& player) override;
    void addSimpleEffect(std::string_view name, const Vector3& position, double yaw, double duration, Rakssid target,
                         double scale) override;

    std::int64_t getWorldTime() const override;
    void setWorldTime(std::int64_t ticks) override;
    void setTimeStopped(bool isStopped) override;
    void setQuickWorldTime(std::int64_t ticks, double speed, std::int64_t endTime) override;
    void addGoodsGroupToShop(int type, std::string_view icon, std::string_view name) override;
    void addGoodsToShop(int type, const host::Goods& goods) override;

private:
    friend class Thing;

    /// A box of the map as it was loaded, both corners included.
    struct LoadedBox {
        Vector3i from;
        Vector3i to;
        Block block;

        bool contains(const Vector3i& position) const;
    };

    /// The loaded map block by block, made when somebody walks it.
    const std::map<Vector3i, Block>& loadedBlocks() const;

    std::shared_ptr<Link> link;
    /// In the order built: a later box stands over an earlier one.
    std::vector<LoadedBox> loaded;
    mutable std::optional<std::map<Vector3i, Block>> loadedMap;
    /// What the layer set, over the loaded map.
    std::map<Vector3i, Block> layerSet;
    /// What players changed, over both.
    std::map<Vector3i, Block> changes;
    std::map<Vector3i, Slots> chests;
    std::map<EntityId, host::EntityPtr> entities;
    std::int64_t time = 0;
};

} // namespace gamelayer::standin
