/*
 * Reads the building and gate tables into memory and hands out their rows by reference. Buildings
 * are collected by group, while gates are kept one for each id. A lookup that finds nothing throws
 * a DataError naming the table and the id, so callers get a real row or none at all. The
 * references point into the maps and hold only until the next init, which clears them.
 */
#include "Game/g1025/server/config/BuildingConfig.h"

#include <fmt/core.h>

#include "Game/g1025/server/config/Cells.h"
#include "engine_base/Errors.h"

namespace gamelayer::g1025 {
namespace {

GuardPlace guardCells(const Field& row, std::string_view x, std::string_view y, std::string_view z,
                      std::string_view yaw) {
    return {.pos = vectorCells(row, x, y, z), .yaw = row[yaw].number()};
}

} // namespace

// Rows keep the table's order within their group, and rows with the same id are all kept.
void BuildingConfig::init(const Field& rows) {
    buildingGroups.clear();
    for (const Field& row : rows.entries()) {
        BuildingRow building{
            .id = row.key(),
            .groupId = textCell(row, "groupId"),
            .startPos = blockCells(row, "startX", "startY", "startZ"),
            .fileName = textCell(row, "fileName"),
            .value = row["value"].number(),
            .price = row["price"].number(),
            .npcActor = textCell(row, "npcActor"),
            .name = nameCell(row, "name"),
            .npcPos = vectorCells(row, "npcX", "npcY", "npcZ"),
            .npcYaw = row["npcYaw"].number(),
            .buildingIds = idsCell(row, "buildingIds"),
            .rewardNum = row["rewardNum"].integer(),
            .rewardMeta = row["rewardMeta"].integer(),
            .rewardId = row["rewardId"].integer(),
        };
        // The first row of a group creates its list. The group id is read for the key before the
        // row is moved into the list.
        buildingGroups[building.groupId].push_back(std::move(building));
    }
}

// The list is never empty, because a group exists only once a row was added to it.
const std::vector<BuildingRow>& BuildingConfig::getBuildingsByGroupId(const std::string& groupId) const {
    const auto found = buildingGroups.find(groupId);
    if (found == buildingGroups.end())
        throw DataError(fmt::format("Building.csv: Building config error, can't find groupId:{}", groupId));
    return found->second;
}

void GateConfig::init(const Field& rows) {
    gates.clear();
    for (const Field& row : rows.entries()) {
        GateRow gate{
            .id = row.key(),
            .fileName = textCell(row, "fileName"),
            .gateNpcActor = textCell(row, "gateNpcActor"),
            .gateNpcName = nameCell(row, "gateNpcName"),
            .gateNpcPos = vectorCells(row, "x", "y", "z"),
            .gateNpcYaw = row["yaw"].number(),
            .value = row["value"].number(),
            .price = row["price"].number(),
            .startPos = blockCells(row, "startX", "startY", "startZ"),
            .guardActor = textCell(row, "guardActor"),
            .guardName = textCell(row, "guardName"),
            .guard1 = guardCells(row, "guard1x", "guard1y", "guard1z", "guard1yaw"),
            .guard2 = guardCells(row, "guard2x", "guard2y", "guard2z", "guard2yaw"),
            .buildingIds = idsCell(row, "buildingIds"),
        };
        // Of two rows with the same id the later one replaces the earlier, unlike the buildings.
        gates.insert_or_assign(gate.id, std::move(gate));
    }
}

// The row stays at its address while other gates are added, since map entries do not move;
// DomainConfig relies on this and keeps a pointer to it.
const GateRow& GateConfig::getGate(const std::string& gateId) const {
    const auto found = gates.find(gateId);
    if (found == gates.end()) throw DataError(fmt::format("Gate.csv: Gate config error, can't find gateId:{}", gateId));
    return found->second;
}

} // namespace gamelayer::g1025
