/*
 * Works out how high an item stacks, and moves items in and out of the slots of players and
 * chests. An empty slot is a stack with id 0, and `take` keeps to that by resetting a stack that
 * it has emptied. Changes that come through the host's interface are recorded first, while `put`
 * and `add` leave no trace of their own. Every change ends in `changed`, which calls `onChange`
 * even if nothing moved.
 */
#include "standin/server/Items.h"

#include <algorithm>

#include "engine_base/define/ItemID.h"

namespace gamelayer::standin {
namespace {

using host::ItemStackInfo;

bool holds(const ItemStackInfo& stack, int id, int meta) {
    return stack.id == id && (meta == host::Inventory::anyMeta || stack.meta == meta);
}

/// Takes up to so many from the stack and returns how many that was.
int take(ItemStackInfo& stack, int count) {
    // A stack gives no more than it has, and a negative count takes nothing: 10 asked of a stack
    // of 4 gives 4 and empties it.
    const int taken = std::clamp(count, 0, std::max(stack.num, 0));
    if ((stack.num -= taken) == 0) stack = {};
    return taken;
}

} // namespace

std::optional<int> ItemRegistry::getItemStackLimit(int itemId) const {
    using namespace ItemID;
    // Looked up before the range test, so an entry can also give a limit to an id outside 1 to
    // 9999.
    if (const auto found = stackLimits.find(itemId); found != stackLimits.end()) return found->second;
    if (itemId < 1 || itemId > 9999) return std::nullopt;
    const auto within = [itemId](int first, int last) { return itemId >= first && itemId <= last; };
    const bool isGear = within(SHOVEL_IRON, FLINT_AND_STEEL) || itemId == BOW || within(SWORD_IRON, AXE_DIAMOND) ||
                        within(SWORD_GOLD, AXE_GOLD) || within(HOE_WOOD, HOE_GOLD) ||
                        within(HELMET_LEATHER, BOOTS_GOLD);
    if (isGear || isGunItem(itemId)) return 1;
    return itemId == SNOWBALL || itemId == EGG || itemId == ENDER_PEARL ? 16 : 64;
}

std::vector<ItemStackInfo> Slots::contents() const {
    std::vector<ItemStackInfo> held = stacks;
    std::erase_if(held, [](const ItemStackInfo& stack) { return stack.id == 0; });
    return held;
}

void Slots::put(int slot, const ItemStackInfo& stack) {
    if (slot >= 0 && slot < getSizeInventory()) stacks[static_cast<std::size_t>(slot)] = stack;
    changed();
}

void Slots::add(ItemStackInfo stack, int stackLimit, int slotCount, bool isReverse) {
    slotCount = std::min(slotCount, getSizeInventory());
    // The first round fills like stacks, the second also opens empty slots. With a limit of 64,
    // adding 70 to two slots, one holding 60 and one empty, puts 4 in the first and 64 in the
    // second; 2 are lost.
    for (const bool takesEmptySlots : {false, true}) {
        for (int step = 0; step < slotCount && stack.num > 0; ++step) {
            ItemStackInfo& slot = stacks[static_cast<std::size_t>(isReverse ? slotCount - 1 - step : step)];
            // Opened with a count of 0, so that the next line fills it like any matching stack.
            if (takesEmptySlots && slot.id == 0) slot = {stack.id, stack.meta, 0, stack.bullets};
            if (slot.id == stack.id && slot.meta == stack.meta) slot.num += take(stack, stackLimit - slot.num);
        }
    }
    changed();
}

ItemStackInfo Slots::getItemStackInfo(int slot) const {
    return slot >= 0 && slot < getSizeInventory() ? stacks[static_cast<std::size_t>(slot)] : ItemStackInfo{};
}

std::optional<int> Slots::stackLimitOf(int id) const {
    constexpr int plainStackLimit = 64;
    return registry != nullptr ? registry->getItemStackLimit(id) : std::optional{plainStackLimit};
}

bool Slots::isCanAddItem(int id, int meta, int num) const {
    const auto limit = stackLimitOf(id);
    if (!limit) return false;
    // With a limit of 64, an empty slot and a like stack of 60 make room for 68, so 70 are
    // refused. Counting stops as soon as the room suffices.
    int room = 0;
    for (int slot = 0; slot < std::min(capacity, getSizeInventory()) && room < num; ++slot) {
        const ItemStackInfo& stack = stacks[static_cast<std::size_t>(slot)];
        if (stack.id == 0)
            room += *limit;
        else if (stack.id == id && stack.meta == meta)
            room += std::max(*limit - stack.num, 0);
    }
    return room >= num;
}

int Slots::getItemNum(int id, int meta) const {
    int count = 0;
    for (const ItemStackInfo& stack : stacks) count += holds(stack, id, meta) ? stack.num : 0;
    return count;
}

void Slots::initByItem(int slot, int id, int num, int meta) {
    link->record("initByItem", owner, slot, id, num, meta);
    put(slot, {id, meta, num});
}

void Slots::removeItem(int id, int num, int meta) {
    link->record("removeItem", owner, id, num, meta);
    // `num` is what is still to be taken. Once it is 0 the later stacks give nothing, and asking
    // for more than is held just empties the matching ones.
    for (ItemStackInfo& stack : stacks) num -= holds(stack, id, meta) ? take(stack, num) : 0;
    changed();
}

void Slots::consumeInventoryItem(int id, int num) {
    link->record("consumeInventoryItem", owner, id, num);
    for (ItemStackInfo& stack : stacks) num -= holds(stack, id, anyMeta) ? take(stack, num) : 0;
    changed();
}

void Slots::decrStackSize(int slot, int count) {
    link->record("decrStackSize", owner, slot, count);
    // The copy is changed and then written back. For a slot out of range the copy is empty and
    // `put` stores nothing.
    ItemStackInfo stack = getItemStackInfo(slot);
    take(stack, count);
    put(slot, stack);
}

void Slots::clear() {
    link->record("clear", owner);
    std::ranges::fill(stacks, ItemStackInfo{});
    changed();
}

void Slots::addEchantmentItem(int slot, int id, int num, int meta, const std::vector<host::Enchantment>& enchantments) {
    // The enchantments go only into the trace; the slot keeps id, meta and count.
    link->record("addEchantmentItem", owner, slot, id, num, meta, enchantments);
    put(slot, {id, meta, num});
}

void Slots::clearChest() {
    link->record("clearChest", owner);
    std::ranges::fill(stacks, ItemStackInfo{});
    changed();
}

} // namespace gamelayer::standin
