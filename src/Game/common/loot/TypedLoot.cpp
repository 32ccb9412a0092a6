/*
 * Reads loot tables by type name and fills chests from them. For each type that a chest names,
 * rows are drawn from its table and placed in consecutive slots, with their extra items behind
 * them if `extras` says so.
 */
#include "Game/common/loot/TypedLoot.h"

#include "engine_base/value/Field.h"
#include "engine_server/inventory/InventoryUtil.h"
#include "host/server/ItemApi.h"

namespace gamelayer::common {

TypedLoot TypedLoot::read(const Field& inventory, Extras extras) {
    TypedLoot loot;
    loot.extras = extras;
    // When two tables share a name, the later one replaces the earlier.
    for (const Field& table : inventory.required().entries())
        loot.tables.insert_or_assign(table.key(), LootTable::read(table["items"], table["range"]));
    return loot;
}

std::vector<std::string> TypedLoot::readTypes(const Field& list) {
    return list.required().list(&Field::text);
}

void TypedLoot::fillItem(InventoryUtil& util, host::Inventory& chest, const std::vector<std::string>& types) const {
    const int size = chest.getSizeInventory();
    int slot = 0;
    const auto put = [&](int id, int num) {
        // The slot moves on only when something is placed, so counts of 3, 0 and 2 fill slots 0
        // and 1 without a gap. Once the chest is full, further items are dropped.
        if (num != 0 && slot < size) chest.initByItem(slot++, id, num, 0);
    };
    for (const std::string& type : types) {
        const auto table = tables.find(type);
        if (table == tables.end()) continue;
        // Every row is drawn even when the chest is full, so that later draws do not depend on its size.
        for (const DrawnItem& item : util.randomItem(table->second)) {
            put(item.id, item.num);
            // Extra items take slots from the same counter, so they push later rows back and can
            // use up the chest. They are placed even if the row itself was drawn with count 0.
            if (extras == Extras::Placed) {
                for (const ExtraItem& extra : item.extraItems) put(extra.id, extra.num);
            }
        }
    }
}

} // namespace gamelayer::common
