#include "Game/g1025/server/config/DomainConfig.h"

#include <algorithm>
#include <limits>

#include "Game/g1025/server/config/BuildingConfig.h"
#include "Game/g1025/server/config/Cells.h"
#include "Game/g1025/server/config/EquipBoxConfig.h"
#include "Game/g1025/server/config/OccupationConfig.h"
#include "Game/g1025/server/config/PortalConfig.h"
#include "Game/g1025/server/config/ResourceConfig.h"

namespace gamelayer::g1025 {
namespace {

/// Everything that a domain of the template can buy that adds build value.
double buildValue(const DomainTemplate& domain) {
    double sum = domain.gate->value + domain.portal->value;
    for (const BuildingRow& row : *domain.buildings) sum += row.value;
    for (const EquipBoxRow* row : *domain.equipboxs) sum += row->value;
    return sum;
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
        domain.occupation = &tables.occupations.getOccupation(textCell(row, "occupationId"));
        domain.gate = &tables.gates.getGate(textCell(row, "gateId"));
        domain.buildings = &tables.buildings.getBuildingsByGroupId(textCell(row, "buildingGroupId"));
        domain.equipboxs = &tables.equipBoxes.getEquipBoxsByGroupId(textCell(row, "equipGroupId"));
        // A plot without its stock would never get a builder.
        const Field resourceId = row["resourceId"];
        domain.privateResource = tables.privateResources.getResourses(resourceId.integer());
        if (!domain.privateResource) resourceId.fail("names no row of \"PrivateResource.csv\"");
        domain.portal = &tables.portals.getPortalBuildingById(textCell(row, "portalId"));
        domains.insert_or_assign(domain.id, domain);
    }
    maxBuildValue = 0;
    if (!domains.empty()) {
        maxBuildValue = std::numeric_limits<double>::infinity();
        for (const auto& [id, domain] : domains) maxBuildValue = std::min(maxBuildValue, buildValue(domain));
    }
}

const DomainTemplate* DomainConfig::getDomainByOccupationId(int occupationId) const {
    const auto found =
        std::ranges::find_if(domains, [&](const auto& entry) { return entry.second.occupationId == occupationId; });
    return found == domains.end() ? nullptr : &found->second;
}

} // namespace gamelayer::g1025
