#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine_base/util/VectorUtil.h"
#include "engine_base/value/Field.h"

namespace gamelayer::g1025 {

/// A building of "Building.csv". Positions and yaws are the plot's own.
struct BuildingRow {
    std::string id;
    std::string groupId;
    /// Offset of its schematic from the basic point.
    Vector3i startPos;
    std::string fileName;
    double value = 0;
    double price = 0;
    std::string npcActor;
    /// "#" is an empty name.
    std::string name;
    Vector3 npcPos;
    double npcYaw = 0;
    /// Built ids that must all be there before its builder is offered.
    std::vector<std::string> buildingIds;
    /// The item handed to the owner when it is built; none when `rewardNum` is 0.
    int rewardNum = 0;
    int rewardMeta = 0;
    int rewardId = 0;
};

/// A guard of a gate.
struct GuardPlace {
    Vector3 pos;
    double yaw = 0;
};

/// A gate of "Gate.csv".
struct GateRow {
    std::string id;
    std::string fileName;
    std::string gateNpcActor;
    std::string gateNpcName;
    Vector3 gateNpcPos;
    double gateNpcYaw = 0;
    double value = 0;
    double price = 0;
    Vector3i startPos;
    std::string guardActor;
    /// Shown as written, "#" included.
    std::string guardName;
    GuardPlace guard1;
    GuardPlace guard2;
    std::vector<std::string> buildingIds;
};

/// The building groups of "Building.csv".
class BuildingConfig {
public:
    void init(const Field& rows);
    /// Fails for a group that no row names.
    const std::vector<BuildingRow>& getBuildingsByGroupId(const std::string& groupId) const;

private:
    std::map<std::string, std::vector<BuildingRow>> buildingGroups;
};

/// The gates of "Gate.csv".
class GateConfig {
public:
    void init(const Field& rows);
    /// Fails for a gate that no row names.
    const GateRow& getGate(const std::string& gateId) const;

private:
    std::map<std::string, GateRow> gates;
};

} // namespace gamelayer::g1025
