#pragma once

#include <map>
#include <string>
#include <vector>

#include "Game/common/Server.h"
#include "engine_server/inventory/RandomChest.h"

namespace gamelayer {
class Field;
namespace host {
class Inventory;
}
namespace server {
class InventoryUtil;
}
} // namespace gamelayer

namespace gamelayer::common {

/// Loot tables by type name: `{name: {range: [low, high], items: [{id, randomRange, probability, extraItems}]}}`.
/// A chest names the types that it holds. Counts are not capped at a stack.
class TypedLoot {
public:
    /// Whether the extra items of a drawn row go into the chest after it.
    enum class Extras { Left, Placed };

    /// Refuses a table whose `range` asks for more rows than have a weight above 0.
    static TypedLoot read(const Field& inventory, Extras extras);
    /// Type names as texts, also where the file writes them as numbers.
    static std::vector<std::string> readTypes(const Field& list);

    /// From slot 0, type by type in list order; a name without a table adds nothing. A row drawn with count 0 takes no
    /// slot. Stops at the chest's last slot, and does not empty the chest first.
    void fillItem(InventoryUtil& util, host::Inventory& chest, const std::vector<std::string>& types) const;

private:
    std::map<std::string, LootTable, std::less<>> tables;
    Extras extras = Extras::Left;
};

} // namespace gamelayer::common
