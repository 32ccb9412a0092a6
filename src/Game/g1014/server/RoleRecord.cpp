/*
 * Turns a role's stored document into a record and back. Reading is lenient: a field that is
 * missing or of the wrong kind becomes an empty optional, and the rest of the document still
 * counts. Writing leaves empty optionals out, so a missing field stays missing through a round
 * trip and does not turn into 0. `isFirst`, `hasInventory` and `oldGuns` are only read, never
 * written.
 */
#include "Game/g1014/server/RoleRecord.h"

namespace gamelayer::g1014 {

namespace {

/// Walks the entries as `InventorySnapshot` does: a list, or an object where the list had gaps.
std::vector<OldGunBullets> readOldGuns(const Value& guns) {
    std::vector<OldGunBullets> read;
    const auto take = [&](const Value& gun) {
        // An entry without a whole id is left out, which keeps the indexes here in step with
        // `inventory.gun`. A gun with an id but no bullets still takes its place, with both
        // numbers empty.
        if (!asInteger(member(gun, "id"))) return;
        read.push_back({asInteger(member(gun, "clipBullet")), asInteger(member(gun, "totalBullet"))});
    };
    for (const Value& gun : elements(guns)) take(gun);
    for (const auto& numbered : members(guns)) take(numbered.value());
    return read;
}

std::optional<Vector3> readPosition(const Value& stored) {
    const auto x = asNumber(member(stored, "x")), y = asNumber(member(stored, "y")), z = asNumber(member(stored, "z"));
    // All three coordinates or none: a partly stored position is not filled up with zeros.
    if (!x || !y || !z) return std::nullopt;
    return Vector3{*x, *y, *z};
}

std::optional<std::vector<int>> readVehicles(const Value& stored) {
    // No table means that nothing is known of his vehicles, while an empty one gives an empty
    // list: he owns none.
    if (!isTable(stored)) return std::nullopt;
    std::vector<int> vehicles;
    for (const Value& id : elements(stored)) {
        // An id that is no whole number is dropped and the others are kept.
        if (const auto vehicle = asInteger(id)) vehicles.push_back(*vehicle);
    }
    for (const auto& numbered : members(stored)) {
        if (const auto vehicle = asInteger(numbered.value())) vehicles.push_back(*vehicle);
    }
    return vehicles;
}

void put(Object& stored, std::string_view key, const std::optional<double>& value) {
    if (value) stored[key] = *value;
}

} // namespace

RoleRecord RoleRecord::fromValue(const Value& stored) {
    const Value& inventory = member(stored, "inventory");
    // Only a real boolean true counts as the mark. Its kind is tested first because `as_bool` must
    // not meet a value of another kind.
    return {
        .isFirst = member(stored, "__first").is_bool() && member(stored, "__first").as_bool(),
        .hasInventory = isTable(inventory),
        .inventory = server::InventorySnapshot::fromValue(inventory),
        .oldGuns = readOldGuns(member(inventory, "gun")),
        .enderInv = server::InventorySnapshot::fromValue(member(stored, "enderInv")),
        .money = asNumber(member(stored, "money")),
        .hp = asNumber(member(stored, "hp")),
        .food = asNumber(member(stored, "food")),
        .position = readPosition(member(stored, "position")),
        .vehicles = readVehicles(member(stored, "vehicles")),
        .merit = asNumber(member(stored, "merit")),
        .todayWage = asNumber(member(stored, "todayWage")),
        .addWageDate = asText(member(stored, "addWageDate")),
        .threat = asNumber(member(stored, "threat")),
    };
}

Object RoleRecord::toValue() const {
    Object stored{{"inventory", inventory.toValue()}, {"enderInv", enderInv.toEnderValue()}};
    put(stored, "money", money);
    put(stored, "hp", hp);
    put(stored, "food", food);
    if (position) stored["position"] = Object{{"x", position->x}, {"y", position->y}, {"z", position->z}};
    // An empty list is written as well, so that it is read back as "owns none" and not as missing.
    if (vehicles) {
        Array& list = stored["vehicles"].emplace_array();
        for (const int vehicle : *vehicles) list.push_back(vehicle);
    }
    put(stored, "merit", merit);
    put(stored, "todayWage", todayWage);
    if (addWageDate) stored["addWageDate"] = *addWageDate;
    put(stored, "threat", threat);
    return stored;
}

} // namespace gamelayer::g1014
