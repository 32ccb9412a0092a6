#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine_base/util/VectorUtil.h"
#include "engine_base/value/Field.h"

namespace gamelayer::g1025 {

/// A domain's portal of "PortalBuilding.csv".
struct PortalRow {
    std::string id;
    std::string actor;
    std::string name;
    /// The plot's own.
    Vector3 portalEntryPos;
    double portalEntryYaw = 0;
    /// The world's.
    Vector3 portalExitPos;
    std::string gobackActor;
    std::string gobackName;
    /// The world's.
    Vector3 gobackEntryPos;
    double gobackEntryYaw = 0;
    /// Where the go-back portal puts the owner of this domain, the plot's own.
    Vector3 gobackExitPos;
    double value = 0;
    double price = 0;
    double cd = 0;
    std::string npcActor;
    /// "#" is an empty name.
    std::string npcName;
    Vector3 npcPos;
    double npcYaw = 0;
    std::vector<std::string> buildingIds;
};

/// A paid one-way portal of "ExtraPortal.csv", in world coordinates.
struct ExtraPortalRow {
    std::string id;
    std::string actor;
    std::string name;
    Vector3 entryPos;
    double entryYaw = 0;
    Vector3 exitPos;
    std::string payHint;
    double price = 0;
    /// Game-time seconds from the opening of the extra portals to its placing.
    double time = 0;
};

class PortalConfig {
public:
    void init(const Field& rows);
    /// Fails for a portal that no row names.
    const PortalRow& getPortalBuildingById(const std::string& id) const;

private:
    std::map<std::string, PortalRow> PortalBuildings;
};

class ExtraPortalConfig {
public:
    void init(const Field& rows);
    const ExtraPortalRow& getPortalBuildingById(const std::string& id) const;
    /// In table order.
    const std::vector<ExtraPortalRow>& rows() const { return PortalBuildings; }

private:
    std::vector<ExtraPortalRow> PortalBuildings;
};

} // namespace gamelayer::g1025
