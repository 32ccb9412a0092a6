#pragma once

#include <map>
#include <string>
#include <vector>

namespace gamelayer {
class Field;
}

namespace gamelayer::server {
class BasePlayer;
}

namespace gamelayer::common {

/// One item of a class's kit.
struct KitItem {
    /// Its place within the kit.
    int index = 0;
    int id = 0;
    int meta = 0;
    int num = 0;
    /// Worn as armour instead of put into the inventory.
    bool isEquip = false;
    /// Given again at every rebirth, where a mode reads it.
    bool isReget = false;
};

using Kit = std::vector<KitItem>;

/// The kits that classes receive, by kit id, from the rows of a table keyed by the item's place:
/// {inventoryId, id, meta, num, isEquip, isReget}. Kit ids are texts and compared as written.
class InventoryConfig {
public:
    /// Adds the rows to what is loaded and keeps every kit in the order of its items' places. Only a mode that
    /// reads it takes "isReget"; a missing "isEquip" column wears nothing.
    void init(const Field& rows, bool readsReget = false);

    /// The kit of that id; where there is none, the first kit of the table, so that a class is never left without one
    /// while any kit is loaded. Null when none is.
    const Kit* getInventory(const std::string& inventoryId) const;

    std::map<std::string, Kit> inventorys;

private:
    /// The kit ids in the order that the table first names them.
    std::vector<std::string> order;
};

/// Puts on the worn items and adds the others, in kit order.
void giveKit(server::BasePlayer& player, const Kit& kit);

} // namespace gamelayer::common
