#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine_base/util/VectorUtil.h"
#include "engine_base/value/Value.h"
#include "engine_server/inventory/InventorySnapshot.h"

namespace gamelayer::g1014 {

/// The bullets of a gun as records of an older form hold them: loaded, and spare.
struct OldGunBullets {
    std::optional<int> clipBullet;
    std::optional<int> totalBullet;
};

/// What a player keeps of one role between visits; also what his death leaves to be given back. Every field may be
/// missing in a stored one.
struct RoleRecord {
    /// Nothing was stored yet.
    bool isFirst = false;
    /// A stored one may hold no inventory: then the player keeps what he has.
    bool hasInventory = true;
    server::InventorySnapshot inventory;
    /// For each gun of `inventory.gun`, in its order.
    std::vector<OldGunBullets> oldGuns;
    server::InventorySnapshot enderInv;
    std::optional<double> money;
    std::optional<double> hp;
    std::optional<double> food;
    std::optional<Vector3> position;
    std::optional<std::vector<int>> vehicles;
    // Police only.
    std::optional<double> merit;
    std::optional<double> todayWage;
    /// The local date of the last wage, "%Y-%m-%d".
    std::optional<std::string> addWageDate;
    // Criminals and prisoners only.
    std::optional<double> threat;

    static RoleRecord fromValue(const Value& stored);
    Object toValue() const;
};

} // namespace gamelayer::g1014
