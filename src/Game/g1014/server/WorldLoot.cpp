/*
 * Puts the goods of the world in place from its configuration: chests, item producers, vehicles
 * and merchants' stores. Constructors read and check the documents, and the `prepare` methods then
 * place things or send them to a player. Chests are not refilled by a timer: `ChestListener`
 * decides at each opening whether the waiting time is over, asks `ChestConfig` for new goods and
 * reports the refill through its callback.
 */
#include "Game/g1014/server/WorldLoot.h"

#include <utility>

#include "engine_base/LogUtil.h"
#include "engine_base/Random.h"
#include "engine_base/util/NumberUtil.h"
#include "engine_base/value/Field.h"
#include "engine_server/player/BasePlayer.h"
#include "engine_server/player/PlayerManager.h"
#include "engine_server/world/EngineWorld.h"
#include "host/EventBus.h"
#include "host/server/HostApi.h"
#include "host/server/ItemApi.h"
#include "host/server/VehicleApi.h"

namespace gamelayer::g1014 {

using common::ItemProducers;
using common::ProducerForm;
using common::TypedLoot;

namespace {

// Stands in for an entry that names no `itemId`.
constexpr int CHEST = 54;

/// The merchants' lists begin after list 0, which holds no goods: police goods, then those of criminals and prisoners.
constexpr int firstList = 0;
constexpr int listsPerStore = 2;
constexpr int policeRole = 1;
constexpr int criminalRole = 2;
constexpr int prisonerRole = 3;

Chest readChest(const Field& entry) {
    const Field initPos = entry["initPos"];
    // Four numbers: x, y, z and the yaw, which has to be whole.
    const std::vector<double> place = initPos.numbers(4);
    const auto yaw = toInteger(place[3]);
    if (!yaw) initPos[3].fail("expected a whole number");
    const Field resetTime = entry["resetTime"];
    const int resetMin = resetTime[0].integer(), resetMax = resetTime[1].integer();
    // Equal bounds are allowed and give a fixed waiting time.
    if (resetMin > resetMax) resetTime.fail("expected [min, max] with min no greater than max");
    return {
        .name = entry["name"].integerOr(0),
        .itemId = entry["itemId"].integerOr(CHEST),
        .initPos = VectorUtil::newVector3i(place[0], place[1], place[2]),
        .yaw = *yaw,
        .resetMin = resetMin,
        .resetMax = resetMax,
        .threat = entry["threat"].number(),
        .merit = entry["merit"].number(),
        .type = TypedLoot::readTypes(entry["type"]),
    };
}

std::vector<common::ItemProducerConfig> readProducers(Room& room, const Field& document) {
    // An empty file reads as an empty map.
    if (document.size() == 0) {
        // Returning here keeps `required` below from rejecting an empty file, so the world simply
        // runs without producers.
        room.log().hostLog("ProduceConfig is nil");
        return {};
    }
    return common::readItemProducers(document["produce"].required(),
                                     ProducerForm{.hasLoop = false, .raisesIntervalToOne = true});
}

} // namespace

ChestConfig::ChestConfig(Room& chestRoom, const Field& document)
    : room(chestRoom), inventory(TypedLoot::read(document["inventory"], TypedLoot::Extras::Left)) {
    for (const Field& entry : document["chest"].required().items()) {
        Chest chest = readChest(entry);
        // Of two entries for one position the later wins. It takes over the slot of the earlier
        // one, so the stored index stays right.
        if (const auto known = byPosition.find(chest.initPos); known != byPosition.end()) {
            chests[known->second] = std::move(chest);
        } else {
            // The size before the `push_back` is the index of the new chest. Indexes are kept
            // because the vector may move its chests as it grows, which would break pointers.
            byPosition.emplace(chest.initPos, chests.size());
            chests.push_back(std::move(chest));
        }
    }
}

void ChestConfig::prepareChest() const {
    for (const Chest& chest : chests) room.engineWorld().setBlock(chest.initPos, chest.itemId, chest.yaw);
}

// Null means that the configuration has no chest at this position.
const Chest* ChestConfig::getChest(const Vector3i& position) const {
    const auto chest = byPosition.find(position);
    return chest != byPosition.end() ? &chests[chest->second] : nullptr;
}

void ChestConfig::fillItem(host::Inventory& chest, const std::vector<std::string>& types) const {
    inventory.fillItem(room.inventoryUtil(), chest, types);
}

ChestListener::ChestListener(Room& chestRoom, const ChestConfig& chests, OnRefill refilled)
    : room(chestRoom), config(chests), onRefill(std::move(refilled)) {
    // The callback holds `this`, so the listener must stay at its address for as long as events
    // can arrive.
    room.events().registerCallBack<host::ChestOpenEvent>(
        [this](Vector3i position, host::ChestInventory& inventory, Rakssid opener) {
            onOpen(position, inventory, opener);
        });
    room.events().registerCallBack<host::FurnaceOpenEvent>([] { return false; });
}

void ChestListener::onOpen(const Vector3i& position, host::ChestInventory& inventory, Rakssid opener) {
    if (!room.playerManager().getPlayerByRakssid(opener)) return;
    const Chest* chest = config.getChest(position);
    // Chests outside the configuration keep their contents.
    if (!chest) return;
    const UnixTime now = room.clock().now();
    if (const auto fill = fills.find(position); fill != fills.end()) {
        // Filled at second 1000 with a waiting time of 60, the chest stays as the players left it
        // until 1059 and is filled anew by an opening from 1060 on. A chest without a fill on
        // record is filled at its first opening.
        if (now - fill->second.initTime < fill->second.resetTime) return;
        fills.erase(fill);
    }
    // What was left inside goes first, or old goods would pile up under the new ones.
    inventory.clearChest();
    config.fillItem(inventory, chest->type);
    // Each refill draws its own waiting time between the chest's bounds, counted from this
    // opening.
    fills.insert_or_assign(position, Fill{room.random().between(chest->resetMin, chest->resetMax), now});
    // Reached only after a refill, so opening the same chest again during the waiting time reports
    // nothing.
    onRefill(opener, *chest);
}

// `room` in the initialisers is the member and not the parameter, so it has to be declared before
// `producers`.
ProduceConfig::ProduceConfig(Room& produceRoom, const Field& document)
    : room(produceRoom), producers(readProducers(room, document), ItemProducers::WhenSpent::KeepsDrawing) {}

void ProduceConfig::addPropToWorld(Ticks ticks) {
    producers.addPropToWorld(room, ticks);
}

// `api` is fetched through the `room` member, which therefore has to be initialised before it. The
// vehicle API is demanded here, at construction, and not at the first use.
VehicleConfig::VehicleConfig(Room& vehicleRoom, const Field& document)
    : room(vehicleRoom),
      api(room.host().require<host::VehicleApi>()),
      vehicles(common::WorldVehicles::read(document["vehicle"])) {}

void VehicleConfig::prepareVehicle() {
    vehicles.prepareVehicle(room.engineWorld());
}

void VehicleConfig::checkAndResetPosition() const {
    vehicles.checkAndResetPosition(api);
}

common::GunSettings readWeaponConfig(const Field& weapon) {
    return common::GunSettings::read(weapon, common::GunSettings::defaultBulletId);
}

MerchantConfig::MerchantConfig(Room& room, const Field& document)
    : merchants(room, document["stores"], firstList, listsPerStore),
      coins(document["coinMapping"].required().list(&CoinMapping::read)) {}

// Criminals and prisoners share list 2, the police have list 1. A player who has not chosen a role
// matches neither line and is sent nothing, so call this once his role is set.
void MerchantConfig::prepareStore(Rakssid player, int role) const {
    if (role == policeRole) merchants.syncPlayer(player, 1);
    if (role == criminalRole || role == prisonerRole) merchants.syncPlayer(player, 2);
}

} // namespace gamelayer::g1014
