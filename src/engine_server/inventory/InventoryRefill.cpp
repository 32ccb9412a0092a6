// The operations of `BasePlayer` that give back what a snapshot holds.

#include "engine_server/inventory/InventorySnapshot.h"
#include "engine_server/player/BasePlayer.h"

namespace gamelayer::server {

// The inventory is emptied before anything is given, so the player ends with what the snapshot
// holds and not with both. Only armour and items are checked with `isItemId`.
void BasePlayer::fillInvetory(const InventorySnapshot& inventory) {
    clearInv();
    for (const InventoryEntry& armor : inventory.armor) {
        if (isItemId(armor.id)) equipArmor(armor.id, armor.meta);
    }
    for (const InventoryEntry& gun : inventory.gun) addGunItem(gun.id, gun.num, gun.meta, gun.bullets.value_or(0));
    for (const InventoryEntry& item : inventory.item) {
        if (isItemId(item.id)) addItem(item.id, item.num, item.meta);
    }
}

void BasePlayer::fillEnderInvetory(const InventorySnapshot& enderInv) {
    // One counter runs through the guns and then the items, so with two guns the first item lands
    // in slot 2. An item that is passed over uses up no slot.
    int slot = 0;
    for (const InventoryEntry& gun : enderInv.gun) {
        addGunItemToEnderChest(slot++, gun.id, gun.num, gun.meta, gun.bullets.value_or(0));
    }
    for (const InventoryEntry& item : enderInv.item) {
        if (isItemId(item.id)) addItemToEnderChest(slot++, item.id, item.num, item.meta, item.enchantList);
    }
}

} // namespace gamelayer::server
