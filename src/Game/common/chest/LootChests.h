#pragma once

#include <set>

#include "Game/common/Server.h"
#include "engine_server/Room.h"
#include "engine_server/inventory/InventoryUtil.h"

namespace gamelayer::common {

/// The chests of a map, each filled when it is first opened. It listens for that, so it must live as long as the room.
class LootChests {
public:
    /// From a list whose first entry holds the loot and the positions.
    static RandomChest read(const Field& inventory);

    /// `inventory` must outlive it. No stack gets larger than `stackCap`.
    LootChests(Room& matchRoom, const RandomChest& inventory, int stackCap);
    LootChests(const LootChests&) = delete;
    LootChests& operator=(const LootChests&) = delete;

    /// Puts the chest blocks into the world.
    void prepareChest() const { room.inventoryUtil().prepareChest(config.pos); }

private:
    Room& room;
    const RandomChest& config;
    const int cap;
    std::set<Vector3i> filled;
};

} // namespace gamelayer::common
