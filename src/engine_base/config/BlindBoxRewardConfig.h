#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine_base/config/CommonActivityRewardConfig.h"

namespace gamelayer {

class Random;

/// A row of BlindBoxRewardList.csv: one of the groups that an opening draws from.
struct BlindBoxReward {
    std::optional<int> id;
    std::optional<int> groupId;
    std::string hint;
    /// The rewards drawn from the group at each opening.
    int lotteryCount = 0;
    /// None if `groupId` names no group.
    std::optional<RewardGroup> rewardGroup;
};

/// What the blind boxes hold, and the scales on which an opening's worth is shown.
class BlindBoxRewardConfig {
public:
    BlindBoxRewardConfig(const CommonFolder& folder, const CommonActivityRewardConfig& rewards);

    /// By ascending `id`.
    const std::vector<BlindBoxReward>* getRewardListByBlindBoxId(const RowId& boxId) const {
        return findRow(lists, boxId);
    }
    /// The percentage of the highest step that the worth reaches; without one, a random figure from 0.01 to 50.
    double getRewardPercentByWorth(const RowId& worthGroupId, double worth, Random& random) const;

private:
    struct WorthStep {
        double totalWorth = 0, percent = 0;
    };

    RowsById<std::vector<BlindBoxReward>> lists;
    RowsById<std::vector<WorthStep>> scales;
};

} // namespace gamelayer
