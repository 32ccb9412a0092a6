#pragma once

#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "Game/common/area/Area.h"
#include "engine_base/util/VectorUtil.h"
#include "engine_base/value/Field.h"

namespace gamelayer::g1025 {

/// An upgrade level row of "ResourceBuilding.csv".
struct ResourceLevelRow {
    std::string id;
    int resourceId = 0;
    int level = 0;
    std::string proNpcActor;
    /// Empty for "#", as is `name`.
    std::string proNpcName;
    std::string actor;
    std::string name;
    /// The plot's own.
    Vector3 pos;
    double yaw = 0;
    double outputIncrement = 0;
    double saveMaxIncrement = 0;
    double price = 0;
    std::vector<std::string> buildingIds;
};

/// A domain's money stock of "PrivateResource.csv".
struct PrivateResourceRow {
    int id = 0;
    double resSaveMax = 0;
    /// The colour mark of the label; empty for "#".
    std::string color;
    /// Seconds between two outputs, above 0.
    double interval = 1;
    double output = 0;
    std::string recNpcActor;
    /// Shown as it is written, "#" too.
    std::string recNpcName;
    std::string recNpcEffect;
    Vector3 initPos;
    double yaw = 0;
    double getCd = 0;
    /// Its upgrade rows.
    std::vector<ResourceLevelRow> builds;
    /// The highest level that can be bought: the number of its upgrade rows.
    int maxLv = 0;
};

/// A stock of the shared field of "PublicResource.csv", in world coordinates.
struct PublicResourceRow {
    std::string key;
    int id = 0;
    double resSaveMax = 0;
    /// Empty for "#".
    std::string color;
    /// Seconds of the game time between two outputs, above 0.
    double interval = 1;
    double output = 0;
    /// The second of the game time at which it is placed; 0 places it at the first.
    double time = 0;
    common::Area area{{Vector3{}}};
    std::string recNpcActor;
    std::string recNpcEffect;
    Vector3 initPos;
    double yaw = 0;
    double getCd = 0;
};

class ResourceBuilding {
public:
    void init(const Field& rows);
    /// Fails for a resource without upgrade rows.
    const std::vector<ResourceLevelRow>& getBuildsByGroupId(int id) const;

private:
    std::map<int, std::vector<ResourceLevelRow>> buildGroups;
};

class PrivateResourceConfig {
public:
    /// Fails for a stock without upgrade rows.
    void init(const Field& rows, const ResourceBuilding& levels);
    /// None for an id that names no row.
    const PrivateResourceRow* getResourses(int id) const;

private:
    std::map<int, PrivateResourceRow> privateResources;
};

class PublicResourceConfig {
public:
    void init(const Field& rows);
    /// By row key.
    const std::map<std::string, PublicResourceRow>& publicResources() const { return resources; }

private:
    std::map<std::string, PublicResourceRow> resources;
};

/// The factors of the public stocks by the number of players.
class PersonResourceConfig {
public:
    struct Factors {
        double speed = 1;
        double ceiling = 1;
    };

    void init(const Field& rows);
    /// The first row whose "Count" is that count, a factor that it lacks being 1; none when no row is for it.
    std::optional<Factors> getSpeedAndCeiling(int count) const;

private:
    /// One row each: every name of a title with the number at its place in the cell. A name whose piece is missing
    /// or no number is not there.
    std::vector<std::map<std::string, double>> ConfigInfo;
};

} // namespace gamelayer::g1025
