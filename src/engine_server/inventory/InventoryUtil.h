#pragma once

#include <limits>
#include <vector>

#include "engine_server/inventory/InventorySnapshot.h"
#include "engine_server/inventory/RandomChest.h"

namespace gamelayer {

class LogUtil;
class Random;

namespace host {
class Inventory;
class ItemApi;
} // namespace host

namespace server {

class EngineWorld;
class PlayerOperations;

/// Takes snapshots of inventories, answers questions about slots, and fills chests.
/// A player who has left has no slots: none is free and none holds anything.
class InventoryUtil {
public:
    static constexpr int MAIN_INVENTORY_COUNT = 100;
    /// They follow the main slots.
    static constexpr int ARMOR_INVENTORY_COUNT = 6;
    static constexpr int HOT_BAR_COUNT = 9;
    /// The main slots that count as free or full.
    static constexpr int OLD_MAIN_INVENTORY_COUNT = 36;

    static constexpr int fullStack = 64;
    /// As the cap of a fill: every count stays as it was drawn.
    static constexpr int uncapped = std::numeric_limits<int>::max();

    InventoryUtil(const host::ItemApi& itemApi, EngineWorld& engineWorld, Random& generator, const LogUtil& logUtil)
        : items(itemApi), world(engineWorld), random(generator), log(logUtil) {}

    /// Without `armorDuration` the armour is recorded as new.
    InventorySnapshot getPlayerInventoryInfo(const PlayerOperations& player, bool armorDuration = false) const;
    InventorySnapshot getPlayerEnderInventoryInfo(const PlayerOperations& player) const;
    /// The armour that he wears, with its wear.
    static std::vector<InventoryEntry> getPlayerArmorInventoryInfo(const PlayerOperations& player);

    /// Worn armour counts.
    static bool getPlayerInventoryHaveItem(const PlayerOperations& player, int itemId);
    static bool getPlayerEnderInventoryHaveItem(const PlayerOperations& player, int itemId);
    static bool getPlayerHasEquipItem(const PlayerOperations& player, int itemId);
    static bool isPlayerInvHasEnoughSlot(const PlayerOperations& player, int num);
    static int getPlayerInvSlotFullNum(const PlayerOperations& player);

    /// Draws each category and fills the slots from 0 on, up to the chest's last slot. It does not empty the chest
    /// first.
    void fillItem(host::Inventory& chest, const ChestLoot& loot, int cap = fullStack);
    /// Gives the next free slot.
    int fillItemByType(host::Inventory& chest, int slotBegin, const LootTable& table, int cap = fullStack);
    /// Different entries by weight, in the order drawn. An item that does not stack to 64 comes singly, and one that
    /// the host does not know is logged and left out.
    std::vector<DrawnItem> randomItem(const LootTable& table);
    int randomItemNum(const LootEntry& entry);
    /// Puts a chest block at each position.
    void prepareChest(const std::vector<Vector3i>& positions);

private:
    InventorySnapshot snapshotOf(const host::Inventory* inventory, int slotCount) const;
    const LootEntry& takeByWeight(std::vector<const LootEntry*>& candidates);

    const host::ItemApi& items;
    EngineWorld& world;
    Random& random;
    const LogUtil& log;
};

} // namespace server
} // namespace gamelayer
