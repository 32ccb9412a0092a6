/*
 * Reads the loot of chests from configuration fields and refuses unfit ranges while loading.
 * Reading goes down from a kind of chest to its four tables, and from there to their entries and
 * number ranges. The checks are made here so that a later draw can rely on ordered ranges and
 * enough candidates.
 */
#include "engine_server/inventory/RandomChest.h"

#include <algorithm>

#include <fmt/core.h>

#include "engine_base/value/Field.h"

namespace gamelayer::server {
namespace {

/// YAML reads a key without entries as nothing.
template <class Read>
auto listOrNothing(const Field& list, Read read) {
    // An absent list gives an empty one of the type that reading would give; `decltype` only names
    // that type and reads nothing.
    return list.exists() ? list.list(read) : decltype(list.list(read)){};
}

ExtraItem readExtraItem(const Field& extra) {
    return {.id = extra["id"].integer(), .num = extra["num"].count()};
}

} // namespace

CountRange CountRange::read(const Field& range) {
    const CountRange result{.low = range.required()[0].count(), .high = range[1].count()};
    if (result.low > result.high) {
        range.fail(fmt::format("expected the lower number first, found {} and {}", result.low, result.high));
    }
    return result;
}

LootEntry LootEntry::read(const Field& entry) {
    return {
        .id = entry["id"].integer(),
        .probability = entry["probability"].count(),
        .randomRange = CountRange::read(entry["randomRange"]),
        .extraItems = listOrNothing(entry["extraItems"], readExtraItem),
    };
}

LootTable LootTable::read(const Field& entryList, const Field& range) {
    LootTable table{.entries = listOrNothing(entryList, LootEntry::read), .numRange = CountRange::read(range)};
    const auto drawable =
        std::ranges::count_if(table.entries, [](const LootEntry& entry) { return entry.probability > 0; });
    // The upper end is what counts, since a draw takes no entry twice. With five entries, two of
    // them with probability 0, a range of 2 to 4 is refused because only three can be drawn.
    if (table.numRange.high > drawable) {
        range.fail(fmt::format("asks for up to {} entries, but {} has {} with a probability above 0",
                               table.numRange.high, entryList.key(), drawable));
    }
    return table;
}

ChestLoot ChestLoot::read(const Field& config) {
    return {
        .food = LootTable::read(config["food"], config["foodNumRange"]),
        .equip = LootTable::read(config["equip"], config["equipNumRange"]),
        .weapon = LootTable::read(config["weapon"], config["weaponNumRange"]),
        .materials = LootTable::read(config["materials"], config["materialsNumRange"]),
    };
}

RandomChest RandomChest::read(const Field& config) {
    return {
        .loot = ChestLoot::read(config),
        .pos = config["pos"].list([](const Field& place) { return VectorUtil::toVector3i(place.vector3()); }),
    };
}

} // namespace gamelayer::server
