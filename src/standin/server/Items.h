#pragma once

#include <functional>
#include <map>
#include <set>
#include <vector>

#include "host/server/ItemApi.h"
#include "standin/server/Link.h"

namespace gamelayer::standin {

/// Holds the ids 1 to 9999. Tools, weapons, armour and guns do not stack, and snowballs and the like stack to 16.
class ItemRegistry final : public host::ItemApi {
public:
    /// Stack limits that hold in place of the rule above; none takes the id out of the registry.
    std::map<int, std::optional<int>> stackLimits;
    std::set<int> guns;
    /// The coin whose money the host keeps as the game currency, apart from the inventory.
    static constexpr int currencyCoin = 3;
    /// The items mapped to that coin: given to a player, they add to his currency in place of his inventory. Items of
    /// the other coins stay items.
    std::set<int> currencyItems;

    std::optional<int> getItemStackLimit(int itemId) const override;
    bool isGunItem(int itemId) const override { return guns.contains(itemId); }
};

/// The slots of a player, an ender chest or a chest. In the trace, `owner` is the first argument of its operations.
class Slots final : public host::ChestInventory {
public:
    Slots(std::shared_ptr<Link> serverLink, Value ownerName, int size)
        : stacks(static_cast<std::size_t>(size)),
          capacity(size),
          link(std::move(serverLink)),
          owner(std::move(ownerName)) {}

    std::vector<host::ItemStackInfo> stacks;
    /// How many slots, from the first, take what is given without a slot; a test may lower it to fill a player up.
    int capacity;
    /// Where stack limits come from; without one, everything stacks to 64.
    const ItemRegistry* registry = nullptr;
    /// Called after every change that the layer or the host makes to the slots.
    std::function<void()> onChange;

    /// The stacks that are not empty, in slot order.
    std::vector<host::ItemStackInfo> contents() const;
    /// Replaces what the slot holds, if there is such a slot.
    void put(int slot, const host::ItemStackInfo& stack);
    /// Tops up like stacks among the first `slotCount` slots and then takes empty ones. What finds no room is lost.
    void add(host::ItemStackInfo stack, int stackLimit, int slotCount, bool isReverse);

    int getSizeInventory() const override { return static_cast<int>(stacks.size()); }
    host::ItemStackInfo getItemStackInfo(int slot) const override;
    int getItemNum(int id, int meta) const override;
    bool isCanAddItem(int id, int meta, int num) const override;
    void initByItem(int slot, int id, int num, int meta) override;
    void removeItem(int id, int num, int meta) override;
    void consumeInventoryItem(int id, int num) override;
    void decrStackSize(int slot, int count) override;
    void clear() override;
    void clearChest() override;
    void addEchantmentItem(int slot, int id, int num, int meta,
                           const std::vector<host::Enchantment>& enchantments) override;

private:
    std::optional<int> stackLimitOf(int id) const;
    void changed() const {
        if (onChange) onChange();
    }

    std::shared_ptr<Link> link;
    Value owner;
};

} // namespace gamelayer::standin
