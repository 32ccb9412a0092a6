/*
 * Fills each chest of the map with drawn loot at its first opening, from a callback that the
 * constructor registers on the room's events.
 */
#include "Game/common/chest/LootChests.h"

#include "engine_base/value/Field.h"
#include "host/EventBus.h"
#include "host/server/ItemApi.h"

namespace gamelayer::common {

RandomChest LootChests::read(const Field& inventory) {
    return RandomChest::read(inventory.nonEmptyItems().front());
}

LootChests::LootChests(Room& matchRoom, const RandomChest& inventory, int stackCap)
    : room(matchRoom), config(inventory), cap(stackCap) {
    room.events().registerCallBack<host::ChestOpenEvent>(
        [this](Vector3i position, host::ChestInventory& chest, Rakssid) {
            // A position already in the set was filled before, so a later opening leaves the
            // chest's present contents alone.
            if (!filled.insert(position).second) return;
            chest.clearChest();
            room.inventoryUtil().fillItem(chest, config.loot, cap);
        });
}

} // namespace gamelayer::common
