/*
 * Builds one template for each domain row by joining it with the tables of occupations, gates,
 * buildings, equip boxes, resources and portals. A template holds pointers to the rows of those
 * tables, not copies, so they must be loaded first, outlive the domains and not be loaded again
 * underneath them. A cell that names a missing row is reported at that cell. Once all the rows are
 * joined, the smallest total build value among the domains is worked out.
 */
#include "Game/g1025/server/config/DomainConfig.h"

#include <algorithm>
#include <limits>

#include "Game/g1025/server/config/BuildingConfig.h"
#include "Game/g1025/server/config/Cells.h"
#include "Game/g1025/server/config/EquipBoxConfig.h"
#include "Game/g1025/server/config/OccupationConfig.h"
#include "Game/g1025/server/config/PortalConfig.h"
#include "Game/g1025/server/config/ResourceConfig.h"
#include "engine_base/Errors.h"

namespace gamelayer::g1025 {
namespace {

/// Everything that a domain of the template can buy that adds build value.
double buildValue(const DomainTemplate& domain) {
    // Follows the joined pointers, so it can run only after init has set them. A gate of 100, a
    // portal of 50, buildings of 200 and 300 and a box of 40 add up to 690.
    double sum = domain.gate->value + domain.portal->value;
    for (const BuildingRow& row : *domain.buildings) sum += row.value;
    for (const EquipBoxRow* row : *domain.equipboxs) sum += row->value;
    return sum;
}

/// The row that a cell names in another table; the other table's refusal is told at this cell.
template <class Find>
auto& lookUp(const Field& row, std::string_view column, Find find) {
    const Field cell = row[column];
    try {
        return find(textCell(row, column));
    } catch (const DataError& error) {
        // The other table knows only the id it was asked for; failing through the cell ties its
        // message to the place in this table.
        cell.fail(error.what());
    }
}

} // namespace

void DomainConfig::init(const Field& rows, const DomainTables& tables) {
    domains.clear();
    for (const Field& row : rows.entries()) {
        DomainTemplate domain{
            .id = row.key(),
            .baseFileName = textCell(row, "baseFileName"),
            .fileName = textCell(row, "fileName"),
            .startPos = blockCells(row, "startX", "startY", "startZ"),
            .respwanPos = vectorCells(row, "respwanX", "respwanY", "respwanZ"),
            .cdTime = row["cd"].number(),
            .healHp = row["hp"].number(),
            .buildOne = row["buildOne"].number(),
            .buildTwo = row["buildTwo"].number(),
            .area = {vectorCells(row, "damainStartX", "damainStartY", "damainStartZ"),
                     vectorCells(row, "damainEndX", "damainEndY", "damainEndZ")},
            .occupationId = row["occupationId"].integer(),
        };
        // The lambdas state auto& as their result because a plain lambda would return a copy, and
        // the template keeps the address of the row.
        domain.occupation = &lookUp(
            row, "occupationId", [&](const std::string& id) -> auto& { return tables.occupations.getOccupation(id); });
        domain.gate = &lookUp(
            row, "gateId", [&](const std::string& id) -> auto& { return tables.gates.getGate(id); });
        domain.buildings = &lookUp(
            row, "buildingGroupId", [&](const std::string& id) -> auto& {
                return tables.buildings.getBuildingsByGroupId(id);
            });
        domain.equipboxs = &lookUp(
            row, "equipGroupId", [&](const std::string& id) -> auto& {
                return tables.equipBoxes.getEquipBoxsByGroupId(id);
            });
        // A plot without its stock would never get a builder.
        const Field resourceId = row["resourceId"];
        domain.privateResource = tables.privateResources.getResourses(resourceId.integer());
        if (!domain.privateResource) resourceId.fail("names no row of \"PrivateResource.csv\"");
        domain.portal = &lookUp(
            row, "portalId", [&](const std::string& id) -> auto& { return tables.portals.getPortalBuildingById(id); });
        domains.insert_or_assign(domain.id, domain);
    }
    maxBuildValue = 0;
    if (!domains.empty()) {
        // Infinity is the start for a minimum: sums of 690 and 900 leave 690, a value that each
        // domain can reach. Without any domain the value stays 0 instead of infinity.
        maxBuildValue = std::numeric_limits<double>::infinity();
        for (const auto& [id, domain] : domains) maxBuildValue = std::min(maxBuildValue, buildValue(domain));
    }
}

// Searches in the order of the domain ids, so if two domains share an occupation the one with the
// lower id is found; null when none has it.
const DomainTemplate* DomainConfig::getDomainByOccupationId(int occupationId) const {
    const auto found =
        std::ranges::find_if(domains, [&](const auto& entry) { return entry.second.occupationId == occupationId; });
    return found == domains.end() ? nullptr : &found->second;
}

} // namespace gamelayer::g1025
