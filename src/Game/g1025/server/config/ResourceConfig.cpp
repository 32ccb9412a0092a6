/*
 * Turns the resource tables into typed rows and answers lookups on them. ResourceBuilding gathers
 * the upgrade rows by resource, and PrivateResourceConfig copies the matching group into each of
 * its stocks, so the upgrades have to be read before the private stocks. The public stocks stand
 * alone under their row keys, and the factors by player count are kept as named numbers rather
 * than as fixed fields. An init clears what an earlier one left, so pointers and references handed
 * out before it no longer hold.
 */
#include "Game/g1025/server/config/ResourceConfig.h"

#include <algorithm>

#include "Game/g1025/server/config/Cells.h"
#include "engine_base/Errors.h"
#include "engine_base/util/NumberUtil.h"
#include "engine_base/util/StringUtil.h"

namespace gamelayer::g1025 {
namespace {

/// A colour mark, none for "#".
std::string colorCell(const Field& row) {
    return nameCell(row, "color");
}

} // namespace

// Within a group the rows keep the order of the table, not that of the level column.
void ResourceBuilding::init(const Field& rows) {
    buildGroups.clear();
    for (const Field& row : rows.entries()) {
        ResourceLevelRow level{
            .id = textCell(row, "id"),
            .resourceId = row["resourceId"].integer(),
            .level = row["level"].integer(),
            .proNpcActor = textCell(row, "proNpcActor"),
            .proNpcName = nameCell(row, "proNpcName"),
            .actor = textCell(row, "actor"),
            .name = nameCell(row, "name"),
            .pos = vectorCells(row, "x", "y", "z"),
            .yaw = row["yaw"].number(),
            .outputIncrement = row["outputIncrement"].number(),
            .saveMaxIncrement = row["saveMaxIncrement"].number(),
            .price = row["price"].number(),
            .buildingIds = idsCell(row, "buildingIds"),
        };
        // The first row of a resource creates its group, so a group that is found has at least one
        // row.
        buildGroups[level.resourceId].push_back(std::move(level));
    }
}

const std::vector<ResourceLevelRow>& ResourceBuilding::getBuildsByGroupId(int id) const {
    const auto found = buildGroups.find(id);
    if (found == buildGroups.end()) throw DataError("ResourceBuilding config error, can't find groupId:" + toText(id));
    return found->second;
}

// The upgrades are looked up by the id cell, but the stock is stored under the key of its row.
// getResourses therefore expects the row key.
void PrivateResourceConfig::init(const Field& rows, const ResourceBuilding& levels) {
    privateResources.clear();
    for (const Field& row : rows.entries()) {
        PrivateResourceRow resource{
            .id = row["id"].integer(),
            .resSaveMax = row["resSaveMax"].number(),
            .color = colorCell(row),
            .interval = positiveCell(row, "interval"),
            .output = row["output"].number(),
            .recNpcActor = textCell(row, "recNpcActor"),
            .recNpcName = textCell(row, "recNpcName"),
            .recNpcEffect = textCell(row, "recNpcEffect"),
            .initPos = vectorCells(row, "recNpcX", "recNpcY", "recNpcZ"),
            .yaw = row["recNpcYaw"].number(),
            .getCd = row["getCd"].number(),
        };
        // A stock without upgrades stops here: the text of the failed lookup is passed on to the
        // id cell, so that the report points at the table row.
        try {
            resource.builds = levels.getBuildsByGroupId(resource.id);
        } catch (const DataError& error) {
            row["id"].fail(error.what());
        }
        // Taken from the copied group before the row is moved into the map: three upgrade rows
        // give a maximum level of 3.
        resource.maxLv = static_cast<int>(resource.builds.size());
        privateResources.insert_or_assign(row.integerKey(), std::move(resource));
    }
}

const PrivateResourceRow* PrivateResourceConfig::getResourses(int id) const {
    const auto found = privateResources.find(id);
    return found == privateResources.end() ? nullptr : &found->second;
}

void PublicResourceConfig::init(const Field& rows) {
    resources.clear();
    for (const Field& row : rows.entries()) {
        const Vector3 start = vectorCells(row, "resourceStartX", "resourceStartY", "resourceStartZ");
        const Vector3 end = vectorCells(row, "resourceEndX", "resourceEndY", "resourceEndZ");
        PublicResourceRow resource{
            .key = row.key(),
            .id = row["id"].integer(),
            .resSaveMax = row["resSaveMax"].number(),
            .color = colorCell(row),
            .interval = positiveCell(row, "interval"),
            .output = row["output"].number(),
            .time = row["time"].number(),
            .area = common::Area{{start, end}},
            .recNpcActor = textCell(row, "recNpcActor"),
            .recNpcEffect = textCell(row, "recNpcEffect"),
            .initPos = vectorCells(row, "x", "y", "z"),
            .yaw = row["yaw"].number(),
            .getCd = row["getCd"].number(),
        };
        // Read, and never shown.
        textCell(row, "recNpcName");
        // A later row with the same key takes the place of the earlier one.
        resources.insert_or_assign(resource.key, std::move(resource));
    }
}

void PersonResourceConfig::init(const Field& rows) {
    ConfigInfo.clear();
    for (const Field& row : rows.entries()) {
        std::map<std::string, double> named;
        for (const Field& column : row.entries()) {
            // Blank pieces are kept, because a name and its number belong together only by their
            // position.
            const std::vector<std::string> names = StringUtil::splitKeepBlank(column.key(), ",");
            const std::vector<std::string> values = StringUtil::splitKeepBlank(column.text(), ",");
            for (std::size_t at = 0; at < names.size() && at < values.size(); ++at) {
                // The title "Count,Speed,Ceiling" over the cell "2,x,1.5" gives Count 2 and
                // Ceiling 1.5. Speed stays out, as "x" is no number.
                if (const auto number = toNumber(values[at])) named.insert_or_assign(names[at], *number);
            }
        }
        ConfigInfo.push_back(std::move(named));
    }
}

// Compares for an exact count, without falling back to the nearest row. With the row above, a
// count of 2 gives speed 1 and ceiling 1.5, and a count of 3 gives none unless another row has it.
std::optional<PersonResourceConfig::Factors> PersonResourceConfig::getSpeedAndCeiling(int count) const {
    const auto found = std::ranges::find_if(ConfigInfo, [&](const auto& named) {
        const auto players = named.find("Count");
        return players != named.end() && players->second == count;
    });
    if (found == ConfigInfo.end()) return std::nullopt;
    const auto factor = [&](const std::string& name) {
        const auto value = found->find(name);
        return value == found->end() ? 1.0 : value->second;
    };
    return Factors{.speed = factor("Speed"), .ceiling = factor("Ceiling")};
}

} // namespace gamelayer::g1025
