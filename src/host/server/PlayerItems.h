#pragma once

#include <memory>
#include <vector>

#include "engine_base/Ids.h"
#include "engine_base/util/VectorUtil.h"
#include "host/HostEvent.h"
#include "host/server/ItemApi.h"
#include "host/server/ShopApi.h"

namespace gamelayer::host {

/// A commodity that he has unlocked, with the meta that it was unlocked for.
struct UnlockedCommodity {
    int commodity = 0;
    int meta = 0;
    friend bool operator==(const UnlockedCommodity&, const UnlockedCommodity&) = default;
};

/// What a player entity carries. `damage` is an item's meta: its wear or its variant.
/// The host's own names are spelt "Echantment".
class PlayerItems {
public:
    virtual ~PlayerItems() = default;

    virtual std::shared_ptr<Inventory> getInventory() = 0;
    /// 0 with empty hands.
    virtual int getHeldItemId() const = 0;
    /// He holds what that slot of the hot bar holds. When that changes what he holds, `PlayerChangeItemInHandEvent`
    /// follows, inside the call or later.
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
    /// The same with the meta that each was unlocked for; the plain form above stands for meta 0.
    virtual void setUnlockedCommodities(const std::vector<UnlockedCommodity>& commodities) = 0;
    /// The box in which his shop opens.
    virtual void setPersonalShopArea(const Vector3& startPos, const Vector3& endPos) = 0;
    /// Opens his personal shop on his screen, wherever he stands.
    virtual void sendShowPersonalShop() = 0;

    /// Gives a loaded gun.
    virtual void addGunItem(int id, int num, int damage, int bullets, bool isReverse) = 0;
    // Upgrades of one kind of gun, for this player alone.
    virtual void addGunDamage(int gunId, double damage) = 0;
    virtual void addGunBulletNum(int gunId, int bulletNum) = 0;
    virtual void subGunRecoil(int gunId, double recoil) = 0;
    /// The bullets in the gun in that slot.
    virtual int getBulletNum(int stackIndex) const = 0;

    /// Fills his panel of items that he can buy and switch between with a JSON text `{"props": [...]}`. A buy or a
    /// switch raises `PlayerBuySwitchablePropEvent`.
    virtual void changeSwitchableProps(std::string_view json) = 0;
    /// Fills his panel of items that he can upgrade with a JSON text `{"props": [...]}`. An upgrade raises
    /// `PlayerBuyUpgradePropEvent`.
    virtual void changeUpgradeProps(std::string_view json) = 0;
    /// Fills his panel of classes that he can buy, raise and switch to with a JSON text `{"title": ..., "props":
    /// [...]}`; each entry's "id" is a text. A choice raises `PlayerBuySuperPropEvent`.
    virtual void changeSuperProps(std::string_view json) = 0;
    /// Fills his panel of enchanted goods with a JSON text `{"title": ..., "props": [...]}`; each entry's "id" is a
    /// text. A purchase raises `PlayerBuyEnchantmentPropEvent`.
    virtual void changeEnchantmentProps(std::string_view json) = 0;
    /// Fills his custom-props panel whole with a JSON list of groups `{"id", "name", "props": [...]}`; group and prop
    /// ids are texts. A choice raises `PlayerBuyCustomPropEvent`.
    virtual void changeCustomProps(std::string_view json) = 0;
    /// Changes props of that panel with a JSON list of `{"groupId", "id", "status", "values"?, "price"?}`, applied in
    /// list order; a change for a prop that the panel lacks is the host's affair.
    virtual void updateCustomProps(std::string_view json) = 0;
};

/// A player now holds another item; 0 with empty hands.
struct PlayerChangeItemInHandEvent : HostEvent<void(Rakssid, int itemId, int itemMeta)> {
    static constexpr std::string_view name = "PlayerChangeItemInHandEvent";
};

/// A player chooses an entry of his switchable panel by the "id" that the layer gave it. The host charges nothing:
/// the layer decides, and may set `msg` for the host to show.
struct PlayerBuySwitchablePropEvent : HostEvent<void(Rakssid, int uniqueId, PurchaseMessage& msg)> {
    static constexpr std::string_view name = "PlayerBuySwitchablePropEvent";
};

/// A player chooses an entry of his upgrade panel by the "id" that the layer gave it. As above.
struct PlayerBuyUpgradePropEvent : HostEvent<void(Rakssid, int uniqueId, PurchaseMessage& msg)> {
    static constexpr std::string_view name = "PlayerBuyUpgradePropEvent";
};

/// A player chooses an entry of his class panel by the "id" text that the layer gave it. The host charges nothing
/// and gives nothing: the layer decides, and may set `msg` for the host to show.
struct PlayerBuySuperPropEvent : HostEvent<void(Rakssid, std::string_view uniqueId, PurchaseMessage& msg)> {
    static constexpr std::string_view name = "PlayerBuySuperPropEvent";
};

/// A player chooses an entry of his enchantment panel by the "id" text that the layer gave it. The host charges
/// nothing and gives nothing: the layer decides, and may set `msg` for the host to show.
struct PlayerBuyEnchantmentPropEvent : HostEvent<void(Rakssid, std::string_view id, PurchaseMessage& msg)> {
    static constexpr std::string_view name = "PlayerBuyEnchantmentPropEvent";
};

/// A player chooses a prop of his custom-props panel by the "id" text that the layer gave it. The host charges nothing
/// and gives nothing: the layer decides, and may set `msg` for the host to show.
struct PlayerBuyCustomPropEvent : HostEvent<void(Rakssid, std::string_view propId, PurchaseMessage& msg)> {
    static constexpr std::string_view name = "PlayerBuyCustomPropEvent";
};

/// A player presses the button that buys bullets. The host charges and gives nothing: the layer does.
struct PlayerBuyBulletEvent : HostEvent<void(Rakssid)> {
    static constexpr std::string_view name = "PlayerBuyBulletEvent";
};

/// A player uses an item that does its work through the layer alone, such as one that lays a bridge. The host takes
/// nothing from his inventory.
struct PlayerUseCommonItemEvent : HostEvent<void(Rakssid, int itemId)> {
    static constexpr std::string_view name = "PlayerUseCommonItemEvent";
};

/// A player selects that slot of the hot bar, or the host asks again what the selected slot shows.
struct ChangeCurrentItemInfoEvent : HostEvent<void(Rakssid, int itemIndex)> {
    static constexpr std::string_view name = "ChangeCurrentItemInfoEvent";
};

/// A player throws an item out of his inventory. False keeps it there.
struct PlayerDropItemEvent : HostEvent<bool(Rakssid, int itemId, int itemMeta)> {
    static constexpr std::string_view name = "PlayerDropItemEvent";
    static constexpr bool unanswered = true;
};

/// A player uses an item that teleports, such as the way home. The host moves nobody: the layer does.
struct UseItemTeleportEvent : HostEvent<void(EntityId user, int itemId)> {
    static constexpr std::string_view name = "UseItemTeleportEvent";
};

/// An entity hits another with what it holds; `itemDamage` is the item's meta. What the answer changes is the host's
/// affair. The host raises it under this name, without the usual ending.
struct HitEntityWithCurrentItem : HostEvent<bool(int itemId, int itemDamage, EntityId hit, EntityId from)> {
    static constexpr std::string_view name = "HitEntityWithCurrentItem";
    static constexpr bool unanswered = true;
};

} // namespace gamelayer::host
