#pragma once

#include <memory>
#include <vector>

#include "engine_base/Ids.h"
#include "engine_base/util/VectorUtil.h"
#include "host/HostEvent.h"

namespace gamelayer::host {

class Inventory;

struct Enchantment {
    int id = 0;
    int level = 0;
};

/// What a player entity carries. `damage` is an item's meta: its wear or its variant.
/// The host's own names are spelt "Echantment".
class PlayerItems {
public:
    virtual ~PlayerItems() = default;

    virtual std::shared_ptr<Inventory> getInventory() = 0;
    /// 0 with empty hands.
    virtual int getHeldItemId() const = 0;
    /// He holds what that slot of the hot bar holds. `PlayerChangeItemInHandEvent` is not raised.
    virtual void changeCurrentItem(int hotbarSlot) = 0;
    /// Gives items where there is room, from the last slot backwards if `isReverse`.
    virtual void addItem(int id, int num, int damage, bool isReverse, int maxDamage) = 0;
    /// Gives items into that slot.
    virtual void addItemByIndex(int id, int num, int damage, int stackIndex) = 0;
    /// Gives enchanted items where there is room.
    virtual void addEchantmentItem(int id, int num, int damage, const std::vector<Enchantment>& enchantments) = 0;
    /// Gives enchanted items into that slot.
    virtual void addEchantmentItemByIndex(int id, int num, int damage, const std::vector<Enchantment>& enchantments,
                                          int stackIndex) = 0;
    /// Replaces what that slot holds.
    virtual void replaceItem(int id, int num, int damage, int stackIndex, int clipBullet) = 0;
    /// Opens so many further slots.
    virtual void setExtraInventoryCount(int count) = 0;
    /// Shows that item on his arm.
    virtual void setArmItem(int itemId) = 0;
    /// Puts a piece of armour on.
    virtual void equipArmor(int id, int damage) = 0;
    virtual int getTotalArmorValue() const = 0;

    virtual std::shared_ptr<Inventory> getInventoryEnderChest() = 0;
    /// Fills that slot of his ender chest.
    virtual void addItemToEnderChest(int slot, int id, int num, int damage,
                                     const std::vector<Enchantment>& enchantments) = 0;
    /// Fills that slot of his ender chest with a gun.
    virtual void addGunItemToEnderChest(int slot, int id, int num, int damage, int bullets) = 0;

    // The fill level that his client shows for a backpack or bag.
    virtual void addBackpackCapacity(int capacity) = 0;
    virtual void subBackpackCapacity(int capacity) = 0;
    virtual void resetBackpack(int capacity, int maxCapacity) = 0;
    virtual void setBagInfo(int curCapacity, int maxCapacity) = 0;
    /// The goods that merchants may sell him.
    virtual void setUnlockedCommodities(const std::vector<int>& commodities) = 0;
    /// The box in which his shop opens.
    virtual void setPersonalShopArea(const Vector3& startPos, const Vector3& endPos) = 0;

    /// Gives a loaded gun.
    virtual void addGunItem(int id, int num, int damage, int bullets, bool isReverse) = 0;
    // Upgrades of one kind of gun, for this player alone.
    virtual void addGunDamage(int gunId, double damage) = 0;
    virtual void addGunBulletNum(int gunId, int bulletNum) = 0;
    virtual void subGunRecoil(int gunId, double recoil) = 0;
    /// The bullets in the gun in that slot.
    virtual int getBulletNum(int stackIndex) const = 0;
};

/// A player now holds another item; 0 with empty hands.
struct PlayerChangeItemInHandEvent : HostEvent<void(Rakssid, int itemId, int itemMeta)> {
    static constexpr std::string_view name = "PlayerChangeItemInHandEvent";
};

} // namespace gamelayer::host
