#pragma once

#include <optional>
#include <vector>

#include "engine_base/value/Value.h"
#include "host/server/PlayerItems.h"

namespace gamelayer::server {

/// Other ids in a slot are the host's own affair, and are neither recorded nor given back.
constexpr bool isItemId(int id) {
    return id >= 1 && id <= 9999;
}

/// What one slot held.
struct InventoryEntry {
    int id = 0;
    int meta = 0;
    int num = 1;
    /// The slot that it came from. A refill does not use it.
    int stackIndex = 0;
    /// Of a gun.
    std::optional<int> bullets{};
    /// Taking a snapshot leaves it empty; a mode may fill it for the ender chest.
    std::vector<host::Enchantment> enchantList{};
};

/// What a player carried or had in his ender chest, each list in the order of the slots. See `InventoryUtil`.
struct InventorySnapshot {
    std::vector<InventoryEntry> item{};
    std::vector<InventoryEntry> gun{};
    /// Empty for an ender chest.
    std::vector<InventoryEntry> armor{};

    /// From a player document. An entry without an id is dropped, and anything but a snapshot reads as empty.
    static InventorySnapshot fromValue(const Value& stored);
    /// For a player document.
    Object toValue() const;
    /// The same without the armour list.
    Object toEnderValue() const;
};

} // namespace gamelayer::server
