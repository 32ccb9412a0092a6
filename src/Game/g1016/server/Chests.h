#pragma once

#include <map>
#include <optional>
#include <set>

#include "Game/g1016/server/GameConfig.h"
#include "engine_server/inventory/InventorySnapshot.h"

namespace gamelayer::host {
class ChestInventory;
}

namespace gamelayer::g1016 {

/// The three kinds of loot chest: the map's own, filled at the first opening; the air drops, likewise from their own
/// tables; and the chests that dead players leave, which hand out what they carried. None is ever refilled.
class Chests {
public:
    Chests(Room& room, const GameConfig& config);

    /// Puts the map's chests into the world.
    void prepareChest();
    /// Puts a drop on the highest block of the point's column within the drop's heights, and answers where; none if
    /// the column holds only air there.
    std::optional<Vector3i> prepareAirSupport(const Vector3i& point);
    /// What a player who died there carried. A later death on the same block replaces it.
    void setPlayerChest(const Vector3i& pos, InventorySnapshot snapshot);

    void onChestOpen(const Vector3i& pos, host::ChestInventory& inv);

private:
    bool fillPlayerChest(const Vector3i& pos, host::ChestInventory& inv);
    bool fillAirSupport(const Vector3i& pos, host::ChestInventory& inv);
    bool fillChest(const Vector3i& pos, host::ChestInventory& inv);

    Room& room;
    const GameConfig& config;
    /// The map's chests that have not been filled.
    std::map<Vector3i, const ConfiguredChest*> chest;
    /// Drops placed and not yet filled.
    std::set<Vector3i> airSupportPos;
    /// Drops filled: a later drop on the same block keeps what the players left there.
    std::set<Vector3i> support;
    std::map<Vector3i, InventorySnapshot> playerChestCache;
};

} // namespace gamelayer::g1016
