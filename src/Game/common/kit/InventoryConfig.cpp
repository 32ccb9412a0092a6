/*
 * Loads kits from table rows and hands them to players. Rows are grouped by kit id and sorted by
 * their place, a lookup falls back to the first kit named, and `giveKit` then equips or adds the
 * items one by one.
 */
#include "Game/common/kit/InventoryConfig.h"

#include <algorithm>

#include "engine_base/value/Field.h"
#include "engine_server/player/BasePlayer.h"

namespace gamelayer::common {

void InventoryConfig::init(const Field& rows, bool readsReget) {
    for (const Field& row : rows.entries()) {
        const std::string inventoryId = row["inventoryId"].text();
        // This test must come before the `[]` below, which creates the kit and would make every id
        // look known.
        if (!inventorys.contains(inventoryId)) order.push_back(inventoryId);
        Kit& kit = inventorys[inventoryId];
        kit.push_back({
            .index = row.integerKey(),
            .id = row["id"].integer(),
            .meta = row["meta"].integer(),
            .num = row["num"].integer(),
            .isEquip = row["isEquip"].optionalNumber() == 1,
            .isReget = readsReget && row["isReget"].optionalNumber() == 1,
        });
    }
    // Sorting follows each load because new rows may join a kit loaded earlier. Being stable, it
    // keeps items with the same place in the order they were added.
    for (auto& [id, kit] : inventorys) std::ranges::stable_sort(kit, {}, &KitItem::index);
}

const Kit* InventoryConfig::getInventory(const std::string& inventoryId) const {
    if (const auto found = inventorys.find(inventoryId); found != inventorys.end()) return &found->second;
    // `order` is needed for the fallback, since the map sorts its ids as text and its first entry
    // need not be the table's first.
    return order.empty() ? nullptr : &inventorys.at(order.front());
}

void giveKit(server::BasePlayer& player, const Kit& kit) {
    for (const KitItem& item : kit) {
        if (item.isEquip) {
            player.equipArmor(item.id, item.meta);
        } else {
            player.addItem(item.id, item.num, item.meta);
        }
    }
}

} // namespace gamelayer::common
