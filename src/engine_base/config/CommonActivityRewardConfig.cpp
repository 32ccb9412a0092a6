/*
 * Loads rewards, then the groups that hold copies of them, then checks where each reward can lead.
 * The order matters: a group looks its rewards up while it is read, and the check needs both. The
 * check follows two kinds of step, from a pool to the rewards of its group and from a one-time
 * reward to its compensation. A circle of such steps ends the construction with an error.
 */
#include "engine_base/config/CommonActivityRewardConfig.h"

#include <algorithm>

#include "engine_base/util/NumberUtil.h"

namespace gamelayer {
namespace {

constexpr std::string_view itemTable = "CommonActivityRewardItem.csv";

RewardItem readItem(const Field& row) {
    return {
        .rewardId = row["id"].integer(),
        .type = row["type"].textOr(""),
        .realId = row["realId"].textOr(""),
        .num = Cells::optionalInteger(row["num"]),
        .compensate = Cells::optionalInteger(row["compensate"]).value_or(0),
        .name = row["name"].textOr(""),
        .desc = row["desc"].textOr(""),
        .numLang = row["numLang"].textOr("#"),
        .effect = row["effect"].textOr("#"),
        .quality = row["quality"].textOr(""),
        .image = row["image"].textOr(""),
        .imageScale = row["imageScale"].optionalNumber(),
        .imageXOffset = row["imageXOffset"].optionalNumber().value_or(0),
        .imageYOffset = row["imageYOffset"].optionalNumber().value_or(0),
        .needMask = row["needMask"].optionalNumber() == 1,
        .price = row["price"].optionalNumber(),
        .priceIcon = row["priceIcon"].textOr(""),
    };
}

} // namespace

CommonActivityRewardConfig::CommonActivityRewardConfig(const CommonFolder& folder) {
    if (!folder.has(itemTable)) return;
    const auto itemRows = folder.rows(itemTable);
    for (const Field& row : itemRows) rewards[row["id"].text()] = readItem(row);
    for (const auto& [id, rows] : Cells::groupBy(folder.rowsIfPresent("CommonActivityRewardGroup.csv"), "groupId")) {
        // A group whose rewards are all unknown is still stored, as an empty one.
        groups[id] = readGroup(rows);
    }

    RowsById<Cells::Link> links;
    // The id is turned into a number and back, as linkOf does for its targets, so that both sides
    // use one spelling.
    for (const Field& row : itemRows) links[toText(row["id"].integer())] = linkOf(row);
    Cells::refuseCycles(links);
}

RewardGroup CommonActivityRewardConfig::readGroup(const CommonFolder::Rows& rows) const {
    RewardGroup group;
    for (const Field& row : rows) {
        const RewardItem* reward = getRewardById(row["rewardId"].textOr(""));
        // A row with an unknown reward is dropped before its other cells are read.
        if (!reward) continue;
        group.push_back({.reward = *reward,
                         .groupSeq = row["groupSeq"].integer(),
                         .weights = row["weights"].count(),
                         .isGrandPrize = row["isGrandPrize"].textOr("") == "1"});
    }
    std::ranges::stable_sort(group, {}, &RewardGroupEntry::groupSeq);
    return group;
}

/// The rewards that may be granted in this one's place.
Cells::Link CommonActivityRewardConfig::linkOf(const Field& itemRow) const {
    const RewardItem& reward = rewards.at(itemRow["id"].text());
    // An error will name this cell, so it must be the column that the targets come from.
    Cells::Link link{itemRow[reward.isPool() ? "realId" : "compensate"]};
    if (!reward.isPool()) {
        if (reward.compensate != 0) link.targets.push_back(toText(reward.compensate));
    } else if (const RewardGroup* group = getRewardGroupById(reward.realId)) {
        // A pool whose group holds rewards 6 and 7 gets the targets "6" and "7"; its own
        // compensate value is not followed.
        for (const RewardGroupEntry& entry : *group) link.targets.push_back(toText(entry.reward.rewardId));
    }
    return link;
}

} // namespace gamelayer
