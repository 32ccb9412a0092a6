#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine_base/Ids.h"
#include "engine_base/util/VectorUtil.h"
#include "host/HostEvent.h"

namespace gamelayer::host {

/// The host's item registry.
class ItemApi {
public:
    virtual ~ItemApi() = default;
    /// How many of the item fit one slot; none if the registry does not hold the id.
    virtual std::optional<int> getItemStackLimit(int itemId) const = 0;
    /// Whether the gun settings know the item.
    virtual bool isGunItem(int itemId) const = 0;
};

/// An enchantment of an item and its level.
struct Enchantment {
    int id = 0;
    int level = 0;
    friend bool operator==(const Enchantment&, const Enchantment&) = default;
};

/// What one slot holds. The id of an empty slot is 0.
struct ItemStackInfo {
    int id = 0;
    int meta = 0;
    int num = 0;
    int bullets = 0;

    friend bool operator==(const ItemStackInfo&, const ItemStackInfo&) = default;
};

/// The slots of a player, an ender chest or a chest, counted from 0.
/// A player has 100 main slots, of which the first 9 are the hot bar, and then 6 armour slots.
class Inventory {
public:
    /// As a meta: whichever.
    static constexpr int anyMeta = -1;

    virtual ~Inventory() = default;
    /// The number of slots.
    virtual int getSizeInventory() const = 0;
    /// A slot that does not exist reads as empty.
    virtual ItemStackInfo getItemStackInfo(int slot) const = 0;
    /// How many of the item all slots hold.
    virtual int getItemNum(int id, int meta) const = 0;
    /// Whether so many of the item, of that meta, would find room, topping up like stacks and taking empty slots.
    virtual bool isCanAddItem(int id, int meta, int num) const = 0;
    /// Replaces what the slot holds.
    virtual void initByItem(int slot, int id, int num, int meta) = 0;
    /// Takes up to so many of the item.
    virtual void removeItem(int id, int num, int meta) = 0;
    /// Takes up to so many of the item, of any meta, as using them up would.
    virtual void consumeInventoryItem(int id, int num) = 0;
    /// Takes up to so many from the slot.
    virtual void decrStackSize(int slot, int count) = 0;
    /// Empties every slot.
    virtual void clear() = 0;
};

class ChestInventory : public virtual Inventory {
public:
    /// Empties the chest.
    virtual void clearChest() = 0;
    /// Replaces what the slot holds with enchanted items.
    virtual void addEchantmentItem(int slot, int id, int num, int meta,
                                   const std::vector<Enchantment>& enchantments) = 0;
};

/// A player opens a chest. He sees what it holds when the handler has returned.
struct ChestOpenEvent : HostEvent<void(Vector3i position, ChestInventory&, Rakssid opener)> {
    static constexpr std::string_view name = "ChestOpenEvent";
};

/// A player opens the chest at that position, before `ChestOpenEvent`. False: the layer has dealt with the chest
/// itself (it may have removed it), and the host shows nothing.
struct ChestOpenSpHandleEvent : HostEvent<bool(Vector3i position, EntityId opener)> {
    static constexpr std::string_view name = "ChestOpenSpHandleEvent";
    static constexpr bool unanswered = true;
};

/// A player moves items between his inventory and the chest at `chestPos`; `type` says which way. False keeps the
/// items where they are.
struct PlayerExchangeItemEvent
    : HostEvent<bool(Rakssid, int type, int itemId, int itemMeta, int itemNum, int bullets, const Vector3i& chestPos)> {
    static constexpr std::string_view name = "PlayerExchangeItemEvent";
    static constexpr bool unanswered = true;
};

/// A player closes the container at that position. The answer is the host's to read; modes answer false.
struct PlayerCloseContainerEvent : HostEvent<bool(Rakssid, const Vector3i& position)> {
    static constexpr std::string_view name = "PlayerCloseContainerEvent";
    static constexpr bool unanswered = true;
};

/// A player opens a furnace. False keeps it shut.
struct FurnaceOpenEvent : HostEvent<bool()> {
    static constexpr std::string_view name = "FurnaceOpenEvent";
    static constexpr bool unanswered = true;
};

/// A used potion of that item is about to become a glass bottle in the entity's inventory. False keeps it from
/// becoming one.
struct PotionConvertGlassBottleEvent : HostEvent<bool(EntityId, int itemId)> {
    static constexpr std::string_view name = "PotionConvertGlassBottleEvent";
    static constexpr bool unanswered = true;
};

} // namespace gamelayer::host
