/*
 * Reads inventories slot by slot into snapshots, counts slots by id, and draws weighted loot into
 * chests. The questions about slots come down to one counting loop over a range, where a free slot
 * is one with the empty id. A fill passes one slot number through four loot tables; each table is
 * drawn without taking an entry twice. The draws share one generator, so the order of calls
 * decides what later draws give.
 */
#include "engine_server/inventory/InventoryUtil.h"

#include <algorithm>

#include <fmt/core.h>

#include "engine_base/LogUtil.h"
#include "engine_base/Random.h"
#include "engine_base/define/BlockID.h"
#include "engine_server/player/PlayerOperations.h"
#include "engine_server/world/EngineWorld.h"

namespace gamelayer::server {
namespace {

// With 100 main slots and 6 for armour, the armour sits in slots 100 to 105 and `playerSlotCount`
// is 106.
constexpr int firstArmorSlot = InventoryUtil::MAIN_INVENTORY_COUNT;
constexpr int playerSlotCount = firstArmorSlot + InventoryUtil::ARMOR_INVENTORY_COUNT;
constexpr int emptySlotId = 0;

/// These pieces of armour are always recorded with their meta.
constexpr bool keepsMeta(int armorId) {
    return armorId >= 3377 && armorId <= 3439;
}

/// How many of the slots from `begin` up to but not including `end` hold that id.
int countSlots(const host::Inventory* inventory, int begin, int end, int id) {
    if (!inventory) return 0;
    int count = 0;
    for (int slot = begin; slot < end; ++slot) {
        if (inventory->getItemStackInfo(slot).id == id) ++count;
    }
    return count;
}

} // namespace

InventorySnapshot InventoryUtil::snapshotOf(const host::Inventory* inventory, int slotCount) const {
    InventorySnapshot snapshot;
    for (int slot = 0; inventory && slot < slotCount; ++slot) {
        const host::ItemStackInfo stack = inventory->getItemStackInfo(slot);
        if (!isItemId(stack.id)) continue;
        if (items.isGunItem(stack.id)) {
            // A gun is kept with its bullets but without its meta and count, which stay at the
            // defaults of 0 and 1.
            snapshot.gun.push_back({.id = stack.id, .stackIndex = slot, .bullets = stack.bullets});
        } else {
            snapshot.item.push_back({.id = stack.id, .meta = stack.meta, .num = stack.num, .stackIndex = slot});
        }
    }
    return snapshot;
}

InventorySnapshot InventoryUtil::getPlayerInventoryInfo(const PlayerOperations& player, bool armorDuration) const {
    InventorySnapshot snapshot = snapshotOf(player.getInventory().get(), MAIN_INVENTORY_COUNT);
    snapshot.armor = getPlayerArmorInventoryInfo(player);
    for (InventoryEntry& armor : snapshot.armor) {
        // The wear is wiped only here, because `getPlayerArmorInventoryInfo` gives the meta as the
        // slot has it.
        if (!armorDuration && !keepsMeta(armor.id)) armor.meta = 0;
    }
    return snapshot;
}

InventorySnapshot InventoryUtil::getPlayerEnderInventoryInfo(const PlayerOperations& player) const {
    const auto chest = player.getEnderInventory();
    return snapshotOf(chest.get(), chest ? chest->getSizeInventory() : 0);
}

std::vector<InventoryEntry> InventoryUtil::getPlayerArmorInventoryInfo(const PlayerOperations& player) {
    std::vector<InventoryEntry> worn;
    const auto inventory = player.getInventory();
    for (int slot = firstArmorSlot; inventory && slot < playerSlotCount; ++slot) {
        const host::ItemStackInfo stack = inventory->getItemStackInfo(slot);
        if (isItemId(stack.id)) worn.push_back({.id = stack.id, .meta = stack.meta, .stackIndex = slot});
    }
    return worn;
}

bool InventoryUtil::getPlayerInventoryHaveItem(const PlayerOperations& player, int itemId) {
    return countSlots(player.getInventory().get(), 0, playerSlotCount, itemId) > 0;
}

bool InventoryUtil::getPlayerEnderInventoryHaveItem(const PlayerOperations& player, int itemId) {
    const auto chest = player.getEnderInventory();
    return chest && countSlots(chest.get(), 0, chest->getSizeInventory(), itemId) > 0;
}

bool InventoryUtil::getPlayerHasEquipItem(const PlayerOperations& player, int itemId) {
    return countSlots(player.getInventory().get(), firstArmorSlot, playerSlotCount, itemId) > 0;
}

bool InventoryUtil::isPlayerInvHasEnoughSlot(const PlayerOperations& player, int num) {
    // A negative number is refused outright, since any count would satisfy it. With 0 the answer
    // is yes even without an inventory.
    return num >= 0 && countSlots(player.getInventory().get(), 0, OLD_MAIN_INVENTORY_COUNT, emptySlotId) >= num;
}

int InventoryUtil::getPlayerInvSlotFullNum(const PlayerOperations& player) {
    const auto inventory = player.getInventory();
    // Without this check a missing inventory would show no free slots and so appear to have all 36
    // full.
    if (!inventory) return 0;
    return OLD_MAIN_INVENTORY_COUNT - countSlots(inventory.get(), 0, OLD_MAIN_INVENTORY_COUNT, emptySlotId);
}

void InventoryUtil::fillItem(host::Inventory& chest, const ChestLoot& loot, int cap) {
    int slot = 0;
    for (const LootTable* table : {&loot.food, &loot.equip, &loot.weapon, &loot.materials}) {
        slot = fillItemByType(chest, slot, *table, cap);
    }
}

int InventoryUtil::fillItemByType(host::Inventory& chest, int slotBegin, const LootTable& table, int cap) {
    int slot = slotBegin;
    // Whatever finds no slot is drawn all the same, so that the draws of later chests stay as they were.
    for (const DrawnItem& item : randomItem(table)) {
        // The slot number moves on only when something is placed, so it stops at the chest's size
        // and the next table places nothing.
        if (slot < chest.getSizeInventory()) chest.initByItem(slot++, item.id, std::min(item.num, cap), 0);
    }
    return slot;
}

std::vector<DrawnItem> InventoryUtil::randomItem(const LootTable& table) {
    std::vector<const LootEntry*> candidates;
    for (const LootEntry& entry : table.entries) {
        if (entry.probability > 0) candidates.push_back(&entry);
    }

    std::vector<DrawnItem> drawn;
    // An item that the host does not know still uses up one of the draws, so fewer may come back
    // than were asked for.
    for (int left = random.between(table.numRange.low, table.numRange.high); left > 0 && !candidates.empty(); --left) {
        // The reference points into the table and not into `candidates`, so it outlives the erase.
        const LootEntry& entry = takeByWeight(candidates);
        const auto stackLimit = items.getItemStackLimit(entry.id);
        if (!stackLimit) {
            log.hostLog(fmt::format("get item null{}", entry.id));
            continue;
        }
        // With a stack limit of 16 the count is 1 and no number is drawn for it; with 64
        // `randomItemNum` decides.
        drawn.push_back({entry.id, *stackLimit < fullStack ? 1 : randomItemNum(entry), entry.extraItems});
    }
    return drawn;
}

// Needs at least one candidate, each with a weight above 0; `randomItem` sees to both. Erasing the
// hit is what keeps an entry from being drawn twice.
const LootEntry& InventoryUtil::takeByWeight(std::vector<const LootEntry*>& candidates) {
    std::int64_t total = 0;
    for (const LootEntry* entry : candidates) total += entry->probability;

    auto hit = candidates.begin();
    // With weights 5, 3 and 2 the roll is from 0 to 9. A roll of 6 passes the first, leaves 1 and
    // hits the second, which thus owns the rolls 5 to 7.
    for (auto roll = random.between<std::int64_t>(0, total - 1); roll >= (*hit)->probability; ++hit) {
        roll -= (*hit)->probability;
    }
    const LootEntry& taken = **hit;
    candidates.erase(hit);
    return taken;
}

int InventoryUtil::randomItemNum(const LootEntry& entry) {
    return random.between(entry.randomRange.low, entry.randomRange.high);
}

void InventoryUtil::prepareChest(const std::vector<Vector3i>& positions) {
    for (const Vector3i& position : positions) world.setBlock(position, BlockID::CHEST);
}

} // namespace gamelayer::server
