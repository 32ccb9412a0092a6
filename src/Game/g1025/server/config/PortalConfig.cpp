/*
 * Loads two tables of portals, those with a way back and the extra ones, and finds a portal by the
 * text of its "id" column, not by its row key. Both tables keep one portal for each id, the later
 * row replacing the earlier. A lookup that finds nothing throws, so callers get a reference and
 * need no null test. Such a reference must not be kept across another init.
 */
#include "Game/g1025/server/config/PortalConfig.h"

#include <algorithm>

#include <fmt/core.h>

#include "Game/g1025/server/config/Cells.h"
#include "engine_base/Errors.h"

namespace gamelayer::g1025 {
namespace {

// Marked as not returning because both lookups use their search result right after calling it.
[[noreturn]] void noPortal(std::string_view file, std::string_view id) {
    // Map makers know the text; it says "groupId" for a portal id.
    throw DataError(fmt::format("{}: portal config error, can't find groupId:{}", file, id));
}

} // namespace

void PortalConfig::init(const Field& rows) {
    PortalBuildings.clear();
    for (const Field& row : rows.entries()) {
        PortalRow portal{
            .id = textCell(row, "id"),
            .actor = textCell(row, "actor"),
            .name = textCell(row, "name"),
            .portalEntryPos = vectorCells(row, "entryX", "entryY", "entryZ"),
            .portalEntryYaw = row["entryYaw"].number(),
            .portalExitPos = vectorCells(row, "exitX", "exitY", "exitZ"),
            .gobackActor = textCell(row, "goBackActor"),
            .gobackName = textCell(row, "goBackName"),
            .gobackEntryPos = vectorCells(row, "goBackEntryX", "goBackEntryY", "goBackEntryZ"),
            .gobackEntryYaw = row["goBackEntryYaw"].number(),
            .gobackExitPos = vectorCells(row, "goBackExitX", "goBackExitY", "goBackExitZ"),
            .value = row["value"].number(),
            .price = row["price"].number(),
            .cd = row["cd"].number(),
            .npcActor = textCell(row, "npcActor"),
            .npcName = nameCell(row, "npcName"),
            .npcPos = vectorCells(row, "npcX", "npcY", "npcZ"),
            .npcYaw = row["npcYaw"].number(),
            .buildingIds = idsCell(row, "buildingIds"),
        };
        // The key is copied from portal.id before the row is moved into the map, since std::move
        // by itself moves nothing.
        PortalBuildings.insert_or_assign(portal.id, std::move(portal));
    }
}

// The reference is to the map's own entry, which stays in place until the table is loaded again.
const PortalRow& PortalConfig::getPortalBuildingById(const std::string& id) const {
    const auto found = PortalBuildings.find(id);
    if (found == PortalBuildings.end()) noPortal("PortalBuilding.csv", id);
    return found->second;
}

void ExtraPortalConfig::init(const Field& rows) {
    PortalBuildings.clear();
    for (const Field& row : rows.entries()) {
        // Its go-back columns serve no extra portal.
        const std::string id = textCell(row, "id");
        // A repeated id drops the earlier row and joins at the end, so rows A, B, A leave B, A.
        // This keeps ids unique in a list that, unlike the map above, holds its rows in the order
        // they were read.
        std::erase_if(PortalBuildings, [&](const ExtraPortalRow& kept) { return kept.id == id; });
        PortalBuildings.push_back({
            .id = id,
            .actor = textCell(row, "actor"),
            .name = textCell(row, "name"),
            .entryPos = vectorCells(row, "entryX", "entryY", "entryZ"),
            .entryYaw = row["entryYaw"].number(),
            .exitPos = vectorCells(row, "exitX", "exitY", "exitZ"),
            .payHint = textCell(row, "payHint"),
            .price = row["price"].number(),
            .time = row["time"].number(),
        });
    }
}

const ExtraPortalRow& ExtraPortalConfig::getPortalBuildingById(const std::string& id) const {
    // Goes through the list from the front; at most one row can match, as init removes repeated
    // ids.
    const auto found = std::ranges::find(PortalBuildings, id, &ExtraPortalRow::id);
    if (found == PortalBuildings.end()) noPortal("ExtraPortal.csv", id);
    return *found;
}

} // namespace gamelayer::g1025
