/*
 * Loads chest groups and chests, and joins them by group id. Groups are read first, because each
 * chest is then copied into the group it names and also kept by its own id. Sorting waits until
 * the last chest is in place. Without the group table, no chest is read.
 */
#include "engine_base/config/CommonActivityChestConfig.h"

#include <algorithm>

namespace gamelayer {
namespace {

constexpr std::string_view groupTable = "CommonActivityChestGroup.csv";

ActivityChestGroup readGroup(const Field& row) {
    ActivityChestGroup group{.background = row["background"].textOr("")};
    // Only a positive time replaces the default of -1, so 0, a negative number or no number all
    // mean no cycle.
    if (const int seconds = Cells::optionalInteger(row["refreshTime"]).value_or(0); seconds > 0) {
        group.refreshTime = seconds;
    }
    return group;
}

ActivityChest readChest(const Field& row) {
    return {
        .chestId = row["chestId"].integer(),
        .times = row["times"].count(),
        .rewardGroupId = Cells::optionalInteger(row["rewardGroupId"]),
        .normalImage = row["normalImage"].textOr(""),
        .canOpenImage = row["canOpenImage"].textOr(""),
        .openImage = row["openImage"].textOr(""),
        .timesImage = row["timesImage"].textOr(""),
    };
}

} // namespace

CommonActivityChestConfig::CommonActivityChestConfig(const CommonFolder& folder) {
    if (!folder.has(groupTable)) return;
    for (const Field& row : folder.rows(groupTable)) groups[row["chestGroupId"].text()] = readGroup(row);
    for (const Field& row : folder.rowsIfPresent("CommonActivityChest.csv")) {
        const ActivityChest& chest = chests[row["chestId"].text()] = readChest(row);
        const auto group = groups.find(row["chestGroupId"].textOr(""));
        // A chest that names no known group can still be found by its own id.
        if (group != groups.end()) group->second.chests.push_back(chest);
    }
    for (auto& [id, group] : groups) std::ranges::stable_sort(group.chests, {}, &ActivityChest::times);
}

} // namespace gamelayer
