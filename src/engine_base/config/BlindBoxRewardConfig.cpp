/*
 * Builds two lookups from the reward tables: the reward lists by box and the worth scales by their
 * group. Both are sorted while loading, and the percentage search depends on that order. Reward
 * groups are copied out of the activity rewards, so those must be loaded before.
 */
#include "engine_base/config/BlindBoxRewardConfig.h"

#include <algorithm>

#include "engine_base/Random.h"

namespace gamelayer {
namespace {

constexpr std::string_view listTable = "BlindBoxRewardList.csv";
constexpr int highestRandomHundredths = 5000;

BlindBoxReward readReward(const Field& row, const CommonActivityRewardConfig& rewards) {
    BlindBoxReward reward{
        .id = Cells::optionalInteger(row["id"]),
        .groupId = Cells::optionalInteger(row["groupId"]),
        .hint = row["hint"].textOr(""),
        .lotteryCount = row["lotteryCount"].count(),
    };
    if (const RewardGroup* group = rewards.getRewardGroupById(reward.groupId)) reward.rewardGroup = *group;
    return reward;
}

} // namespace

BlindBoxRewardConfig::BlindBoxRewardConfig(const CommonFolder& folder, const CommonActivityRewardConfig& rewards) {
    // Without the list table the worth scales are not read either, and each percentage is then
    // random.
    if (!folder.has(listTable)) return;
    for (const auto& [boxId, rows] : Cells::groupBy(folder.rows(listTable), "blindBoxId")) {
        for (const Field& row : Cells::sortedBy(rows, "id")) lists[boxId].push_back(readReward(row, rewards));
    }
    for (const auto& [id, rows] : Cells::groupBy(folder.rowsIfPresent("BlindBoxRewardWorth.csv"), "worthGroupId")) {
        for (const Field& row : Cells::sortedBy(rows, "totalWorth")) {
            scales[id].push_back({row["totalWorth"].number(), row["percent"].number()});
        }
    }
}

double BlindBoxRewardConfig::getRewardPercentByWorth(const RowId& worthGroupId, double worth, Random& random) const {
    if (const auto* steps = findRow(scales, worthGroupId)) {
        // The step before the first one above the worth is the highest reached: with steps 10, 50
        // and 100, a worth of 50 finds 100 and goes back to 50. A worth of 5 finds the first step,
        // which has none before it.
        const auto above = std::ranges::upper_bound(*steps, worth, {}, &WorthStep::totalWorth);
        if (above != steps->begin()) return std::prev(above)->percent;
    }
    return random.between(1, highestRandomHundredths) / 100.0;
}

} // namespace gamelayer
