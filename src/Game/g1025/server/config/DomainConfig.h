#pragma once

#include <map>
#include <string>
#include <vector>

#include "Game/g1025/server/config/BasicConfig.h"
#include "engine_base/util/VectorUtil.h"
#include "engine_base/value/Field.h"

namespace gamelayer::g1025 {

struct OccupationRow;
struct GateRow;
struct BuildingRow;
struct EquipBoxRow;
struct PrivateResourceRow;
struct PortalRow;
class OccupationConfig;
class GateConfig;
class BuildingConfig;
class EquipBoxConfig;
class PrivateResourceConfig;
class PortalConfig;

/// The template of a hero's plot, from "Domain.csv". Positions are the plot's own.
struct DomainTemplate {
    std::string id;
    std::string baseFileName;
    std::string fileName;
    Vector3i startPos;
    Vector3 respwanPos;
    /// Seconds between two heals of the owner in his plot; 0 never heals.
    double cdTime = 0;
    double healHp = 0;
    double buildOne = 0;
    double buildTwo = 0;
    Corners area;
    int occupationId = 0;
    const OccupationRow* occupation = nullptr;
    const GateRow* gate = nullptr;
    const std::vector<BuildingRow>* buildings = nullptr;
    const std::vector<const EquipBoxRow*>* equipboxs = nullptr;
    const PrivateResourceRow* privateResource = nullptr;
    const PortalRow* portal = nullptr;
};

/// What the templates' rows are looked up in.
struct DomainTables {
    const OccupationConfig& occupations;
    const GateConfig& gates;
    const BuildingConfig& buildings;
    const EquipBoxConfig& equipBoxes;
    const PrivateResourceConfig& privateResources;
    const PortalConfig& portals;
};

class DomainConfig {
public:
    /// Fails for a row that names what the tables lack.
    void init(const Field& rows, const DomainTables& tables);

    /// The build value of the cheapest template, at which a domain ends the match.
    double getMaxBuildValue() const { return maxBuildValue; }
    const DomainTemplate* getDomainByOccupationId(int occupationId) const;

    /// By row key.
    std::map<std::string, DomainTemplate> domains;

private:
    double maxBuildValue = 0;
};

} // namespace gamelayer::g1025
