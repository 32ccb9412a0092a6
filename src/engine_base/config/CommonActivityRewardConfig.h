#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine_base/config/CommonFolder.h"

namespace gamelayer {

/// A row of CommonActivityRewardItem.csv. A text whose column is missing is empty, unless said.
struct RewardItem {
    /// In place of a pool, one reward is drawn from the group `realId`.
    bool isPool() const { return type == "CommonRewardPool"; }

    int rewardId = 0;
    /// What the game mode grants, in its own terms.
    std::string type, realId;
    std::optional<int> num;
    /// Unless it is 0, the reward is given once only, and after that the reward of this id in its place.
    int compensate = 0;

    /// Language keys.
    std::string name, desc;
    /// "#" for none, also where the column is missing.
    std::string numLang, effect;
    std::string quality, image;
    std::optional<double> imageScale;
    double imageXOffset = 0, imageYOffset = 0;
    bool needMask = false;
    /// The worth that is shown, never charged; -1 shows none.
    std::optional<double> price;
    std::string priceIcon;
};

struct RewardGroupEntry {
    RewardItem reward;
    int groupSeq = 0;
    /// 0 or more. Sum them in 64 bits.
    int weights = 0;
    bool isGrandPrize = false;
};

/// By ascending `groupSeq`. It may be empty.
using RewardGroup = std::vector<RewardGroupEntry>;

/// The rewards and the weighted groups that lotteries, chests and blind boxes draw from. Pools and compensations never
/// lead in a circle, so whoever follows them comes to an end.
class CommonActivityRewardConfig {
public:
    explicit CommonActivityRewardConfig(const CommonFolder& folder);

    const RewardItem* getRewardById(const RowId& id) const { return findRow(rewards, id); }
    const RewardGroup* getRewardGroupById(const RowId& id) const { return findRow(groups, id); }

private:
    RewardGroup readGroup(const CommonFolder::Rows& rows) const;
    Cells::Link linkOf(const Field& itemRow) const;

    RowsById<RewardItem> rewards;
    RowsById<RewardGroup> groups;
};

} // namespace gamelayer
