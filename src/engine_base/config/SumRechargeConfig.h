#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace gamelayer {

/// A row of SumRechargeReward.csv. A text whose column is missing is empty.
struct SumRechargeReward {
    /// `RewardId` as the item whose icon the client shows; 0 if it is no whole number.
    int itemId() const;

    /// Handed to the game mode as they stand.
    std::string Type, RewardId, Count;
    int Meta = 0;

    std::optional<double> SortWeight;
    std::string NameLang, DescLang, Effect;
    /// A text of two bytes or fewer, such as "#", means none.
    std::string Icon, Background;
    /// Fractions of the cell's size.
    double OffsetX = 0, OffsetY = 0;
};

/// A row of SumRecharge.csv.
struct SumRechargeTier {
    std::string Id;
    /// 0 for every player; none for nobody's first tier.
    std::optional<int> Sex;
    /// The recharge total at which it can be claimed; 0 or more.
    double Lumet = 0;
    /// Counts on a player's first tier only.
    bool DailyRemind = false;
    /// An id without a tier ends the chain.
    std::string NextId;

    std::string MainUIName, LayoutUIName, ResultUIName, RewardUIName;
    std::string MainIcon, MainIconEffect, LayoutMainImage, LayoutSubImage, ReceiveImage, RechargeImage;
    std::string TitleLang, HintLang;

    /// By descending `SortWeight`.
    std::vector<SumRechargeReward> Rewards;
};

/// The cumulative-recharge tiers of one map, the same on server and client. They never change, and every chain ends: a
/// circle, in which a player could claim for ever, throws a `DataError` that names file and row.
class SumRechargeConfig {
public:
    /// The map's folder, ending in "/". A map without the tier table has no tiers.
    explicit SumRechargeConfig(const std::string& mapPath);

    /// Whether the map has both tables. With the tier table alone tiers are known, but nothing can be claimed.
    bool isComplete() const { return hasBothTables; }
    const SumRechargeTier* getSumRecharge(std::string_view id) const;
    /// Where a player's chain starts: the first of the lowest tiers that fit his sex.
    const SumRechargeTier* getMinLumetConfig(int sex) const;
    /// The first reward, over all tiers, of that item.
    const SumRechargeReward* getRechargeReward(int itemId) const;

private:
    std::vector<SumRechargeTier> tiers;
    bool hasBothTables = false;
};

} // namespace gamelayer
