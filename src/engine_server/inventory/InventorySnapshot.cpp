/*
 * Turns inventory snapshots into values for a player document and back. Reading is lenient: a
 * missing field falls to a default, and only an entry without an integer id is lost. Writing goes
 * from the snapshot through its lists to single entries, and reading takes the same path, so the
 * key names must agree in both directions.
 */
#include "engine_server/inventory/InventorySnapshot.h"

namespace gamelayer::server {
namespace {

std::optional<InventoryEntry> readEntry(const Value& stored) {
    const auto id = asInteger(member(stored, "id"));
    if (!id) return std::nullopt;
    InventoryEntry entry{
        .id = *id,
        .meta = asInteger(member(stored, "meta")).value_or(0),
        .num = asInteger(member(stored, "num")).value_or(1),
        .stackIndex = asInteger(member(stored, "stackIndex")).value_or(0),
        .bullets = asInteger(member(stored, "bullets")),
    };
    for (const Value& enchantment : elements(member(stored, "enchantList"))) {
        const auto pair = elements(enchantment);
        // A pair that is too short is skipped, since both places are read below; a place that
        // holds no integer counts as 0.
        if (pair.size() < 2) continue;
        entry.enchantList.push_back({asInteger(pair[0]).value_or(0), asInteger(pair[1]).value_or(0)});
    }
    return entry;
}

std::vector<InventoryEntry> readEntries(const Value& stored) {
    std::vector<InventoryEntry> entries;
    const auto take = [&](const Value& value) {
        if (auto entry = readEntry(value)) entries.push_back(std::move(*entry));
    };
    for (const Value& value : elements(stored)) take(value);
    // A list with gaps is stored as an object.
    for (const auto& numbered : members(stored)) take(numbered.value());
    return entries;
}

Object writeEntry(const InventoryEntry& entry) {
    Object stored{{"id", entry.id}, {"meta", entry.meta}, {"num", entry.num}, {"stackIndex", entry.stackIndex}};
    // Left out when unknown, so that reading gives back an empty optional and not 0 bullets.
    if (entry.bullets) stored["bullets"] = *entry.bullets;
    if (!entry.enchantList.empty()) {
        Array& pairs = stored["enchantList"].emplace_array();
        for (const auto& [id, level] : entry.enchantList) pairs.push_back(Array{id, level});
    }
    return stored;
}

Array writeEntries(const std::vector<InventoryEntry>& entries) {
    Array stored;
    for (const InventoryEntry& entry : entries) stored.push_back(writeEntry(entry));
    return stored;
}

} // namespace

InventorySnapshot InventorySnapshot::fromValue(const Value& stored) {
    return {
        .item = readEntries(member(stored, "item")),
        .gun = readEntries(member(stored, "gun")),
        .armor = readEntries(member(stored, "armor")),
    };
}

Object InventorySnapshot::toValue() const {
    Object stored = toEnderValue();
    stored["armor"] = writeEntries(armor);
    return stored;
}

Object InventorySnapshot::toEnderValue() const {
    return {{"item", writeEntries(item)}, {"gun", writeEntries(gun)}};
}

} // namespace gamelayer::server
