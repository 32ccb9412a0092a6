#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "host/server/Entity.h"

namespace gamelayer::host {
class NpcEntity;
class World;
struct Goods;
} // namespace gamelayer::host

namespace gamelayer::server {

class PlayerOperations;

/// How a stored structure is put into the world or taken out: `{.reversalX = true}`.
struct SchematicOptions {
    bool reversalX = false;
    bool reversalZ = false;
    /// Only for building, as is `placeBlockId`.
    bool coverOldBlock = true;
    Rakssid placeRakssid{};
    int placeBlockId = 0;
    int placeOffset = 0;
    int extraParam = 0;
};

/// The host's world, with the defaults that modes want. For anything that is not here, use `getWorld`.
/// Before game init there is no world, and an operation that needs it throws a `UsageError`.
class EngineWorld {
public:
    /// Adjusts a new entity before anyone sees it.
    using Creator = std::function<void(host::Entity&)>;
    /// A set-up step for a figure of `addActorNpc` or `addSessionNpc` (its name, content, head name, body id,
    /// obstruction); it is skipped for an entity of another kind.
    static Creator figure(std::function<void(host::NpcEntity&)> setUp);

    static constexpr std::int64_t noon = 6000;
    static constexpr double forever = -1;

    void setWorld(std::shared_ptr<host::World> serverWorld) { handle = std::move(serverWorld); }
    /// Null before game init.
    const std::shared_ptr<host::World>& getWorld() const { return handle; }

    // The world's clock, in ticks.
    void stopWorldTime(std::int64_t time = noon);
    void startWorldTime(std::int64_t time = noon);
    void setQuickWorldTime(std::int64_t ticks, double speed, std::int64_t endTime);
    bool isNight() const;

    // Blocks.
    /// Undoes what players changed; the blocks that the layer set stay.
    void resetMap();
    void setBlockToAir(const Vector3i& blockPos);
    void setBlock(const Vector3i& blockPos, int id, int meta = 0, int flag = 0, bool immediate = true);
    int getBlockId(const Vector3i& blockPos) const;
    int getBlockMeta(const Vector3i& blockPos) const;
    /// Whether a player has changed the block since the map was loaded or last reset.
    bool isBlockChange(const Vector3i& blockPos) const;
    void createSchematic(std::string_view schematicName, const Vector3i& startPos, const SchematicOptions& how = {});
    void destroySchematic(std::string_view schematicName, const Vector3i& startPos, const SchematicOptions& how = {});

    // Entities. `actor` names the model that the host shows.
    /// Null if the id names none.
    host::EntityPtr getEntity(EntityId entityId) const;
    void removeEntity(EntityId entityId);
    std::string getEntitiesWithinAABBExcludingEntityReturnJson(host::Entity& entity, const Vector3& box) const;
    EntityId addEntityItem(int itemId, int count, int meta, int life, const Vector3& position,
                           const Vector3& motion = VectorUtil::ZERO, bool isCombine = false, bool isEverLife = false);
    EntityId addRankNpc(const Vector3& position, double yaw, std::string_view name = {});
    EntityId addMerchantNpc(const Vector3& position, double yaw, std::string_view name = {});
    EntityId addVehicleNpc(const Vector3& position, int type, double yaw);
    EntityId addRobot(const Vector3& position, int id, double yaw, std::string_view actor);
    EntityId addCreatureNpc(const Vector3& position, int id, double yaw, std::string_view actor = {},
                            const Creator& creator = {});
    EntityId addActorNpc(const Vector3& position, double yaw, std::string_view actor = {}, const Creator& creator = {});
    EntityId addSessionNpc(const Vector3& position, double yaw, int type, std::string_view actor = {},
                           const Creator& creator = {});
    EntityId addFlyingMount(const Vector3& position, double yaw, int settingId, const Creator& creator = {});
    EntityId addFloatingMount(const Vector3& position, double yaw, int settingId, const Creator& creator = {});
    /// Throws for a player who has left.
    EntityId addSkillThrowable(const PlayerOperations& player, const Creator& creator = {});
    EntityId addRailCar(const Vector3& position, double yaw, std::string_view actor, bool isRun,
                        const Creator& creator = {});
    EntityId addCreatureBullet(EntityId throwerId, EntityId targetId, const Creator& creator = {});
    EntityId addEntityPlayerAI(const Vector3& initPos, std::string_view name, Rakssid rakssid,
                               const Creator& creator = {});

    // Looks. Nothing happens for a player who has left.
    void addSimpleEffect(std::string_view name, const Vector3& position, double yaw, double duration = forever,
                         Rakssid target = everyone, double scale = 1);
    void changePlayerActor(const PlayerOperations& player, std::string_view actor, std::string_view bodyId = {});
    void restorePlayerActor(const PlayerOperations& player);

    // The world's own shop.
    void addGoodsGroupToShop(int type, std::string_view icon = {}, std::string_view name = {});
    void addGoodsToShop(int type, const host::Goods& goods);

private:
    host::World& world() const;
    EntityId spawn(const host::EntityPtr& entity, const Creator& creator);

    std::shared_ptr<host::World> handle;
};

} // namespace gamelayer::server
