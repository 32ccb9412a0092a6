#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "Game/common/Server.h"
#include "Game/common/loot/TypedLoot.h"
#include "Game/common/merchant/RoleMerchants.h"
#include "Game/common/produce/ItemProducers.h"
#include "Game/common/vehicle/WorldVehicles.h"
#include "Game/common/weapon/GunSettings.h"
#include "engine_base/Clock.h"
#include "engine_base/util/VectorUtil.h"
#include "engine_server/Room.h"
#include "engine_server/pay/WalletUtils.h"

namespace gamelayer {
class Field;
namespace host {
class ChestInventory;
class Inventory;
class VehicleApi;
} // namespace host
} // namespace gamelayer

namespace gamelayer::g1014 {

using namespace common::framework;

/// A chest of the map, refilled with typed loot at the first opening after a random wait.
struct Chest {
    /// The client text that names its place; 0 for none.
    int name;
    int itemId;
    Vector3i initPos;
    /// The block's meta.
    int yaw;
    int resetMin;
    int resetMax;
    double threat;
    double merit;
    std::vector<std::string> type;
};

/// "chest.yml": the chests and their loot by type. A later chest at the same block replaces the earlier one.
class ChestConfig {
public:
    ChestConfig(Room& room, const Field& document);

    /// Puts every chest block into the world, empty.
    void prepareChest() const;
    const Chest* getChest(const Vector3i& position) const;
    /// From slot 0, type by type, up to the chest's last slot; it does not empty the chest first.
    void fillItem(host::Inventory& chest, const std::vector<std::string>& types) const;

private:
    Room& room;
    std::vector<Chest> chests;
    std::map<Vector3i, std::size_t> byPosition;
    common::TypedLoot inventory;
};

/// Refills a configured chest when it is opened with no fill running, and keeps furnaces shut. `onRefill` runs after
/// the refill, for the opener to answer for it. Lives as long as the room, like `chests`.
class ChestListener {
public:
    using OnRefill = std::function<void(Rakssid opener, const Chest& chest)>;

    ChestListener(Room& room, const ChestConfig& chests, OnRefill onRefill);
    ChestListener(const ChestListener&) = delete;
    ChestListener& operator=(const ChestListener&) = delete;

private:
    struct Fill {
        int resetTime;
        UnixTime initTime;
    };

    void onOpen(const Vector3i& position, host::ChestInventory& inventory, Rakssid opener);

    Room& room;
    const ChestConfig& config;
    OnRefill onRefill;
    std::map<Vector3i, Fill> fills;
};

/// "produce.yml": items dropped now and then at random fit places. An empty file holds no producer.
class ProduceConfig {
public:
    ProduceConfig(Room& room, const Field& document);

    /// Once a second, with the world's tick, its first being 0.
    void addPropToWorld(Ticks ticks);

private:
    Room& room;
    common::ItemProducers producers;
};

/// "vehicle.yml": the world's own vehicles, which go back to their spawn points while nobody rides them.
class VehicleConfig {
public:
    VehicleConfig(Room& room, const Field& document);

    void prepareVehicle();
    void checkAndResetPosition() const;

private:
    Room& room;
    host::VehicleApi& api;
    common::WorldVehicles vehicles;
};

/// The `weapon` section of "config.yml"; a gun without `bulletId` fires bullet 441.
common::GunSettings readWeaponConfig(const Field& weapon);

/// "merchant.yml": merchants that show police officers one list of goods and criminals and prisoners another, and
/// the currencies that the host shows as items.
class MerchantConfig {
public:
    /// Creates the merchants and fills their lists at once.
    MerchantConfig(Room& room, const Field& document);

    /// Every merchant shows the player the goods of his role: police 1, criminal 2 or prisoner 3.
    void prepareStore(Rakssid player, int role) const;
    /// Whether a merchant offers goods of that item for a watched advert.
    bool isVideoAdItem(int itemId) const { return merchants.isVideoAdItem(itemId); }
    /// For `WalletUtils::addCoinMappings`.
    const std::vector<CoinMapping>& coinMapping() const { return coins; }

private:
    common::RoleMerchants merchants;
    std::vector<CoinMapping> coins;
};

} // namespace gamelayer::g1014
