#include "engine_base/config/SumRechargeConfig.h"

#include <algorithm>

#include "engine_base/config/CommonFolder.h"

namespace gamelayer {
namespace {

constexpr std::string_view tierTable = "SumRecharge.csv";
constexpr std::string_view rewardTable = "SumRechargeReward.csv";
constexpr int titleRow = 2;
constexpr int anySex = 0;

SumRechargeReward readReward(const Field& row) {
    return {
        .Type = row["Type"].textOr(""),
        .RewardId = row["RewardId"].textOr(""),
        .Count = row["Count"].textOr(""),
        .Meta = Cells::optionalInteger(row["Meta"]).value_or(0),
        .SortWeight = row["SortWeight"].optionalNumber(),
        .NameLang = row["NameLang"].textOr(""),
        .DescLang = row["DescLang"].textOr(""),
        .Effect = row["Effect"].textOr(""),
        .Icon = row["Icon"].textOr(""),
        .Background = row["Background"].textOr(""),
        .OffsetX = row["OffsetX"].optionalNumber().value_or(0),
        .OffsetY = row["OffsetY"].optionalNumber().value_or(0),
    };
}

SumRechargeTier readTier(const Field& row) {
    return {
        .Id = row["Id"].text(),
        .Sex = Cells::optionalInteger(row["Sex"]),
        .Lumet = Cells::amount(row["Lumet"]),
        .DailyRemind = row["DailyRemind"].optionalNumber() == 1,
        // Not the empty text, which a save turns into "0", and that may be a tier.
        .NextId = row["NextId"].textOr("#"),
        .MainUIName = row["MainUIName"].textOr(""),
        .LayoutUIName = row["LayoutUIName"].textOr(""),
        .ResultUIName = row["ResultUIName"].textOr(""),
        .RewardUIName = row["RewardUIName"].textOr(""),
        .MainIcon = row["MainIcon"].textOr(""),
        .MainIconEffect = row["MainIconEffect"].textOr(""),
        .LayoutMainImage = row["LayoutMainImage"].textOr(""),
        .LayoutSubImage = row["LayoutSubImage"].textOr(""),
        .ReceiveImage = row["ReceiveImage"].textOr(""),
        .RechargeImage = row["RechargeImage"].textOr(""),
        .TitleLang = row["TitleLang"].textOr(""),
        .HintLang = row["HintLang"].textOr(""),
    };
}

} // namespace

int SumRechargeReward::itemId() const {
    return asInteger(Value(RewardId)).value_or(0);
}

SumRechargeConfig::SumRechargeConfig(const std::string& mapPath) {
    const CommonFolder folder{mapPath};
    if (!folder.has(tierTable)) return;
    hasBothTables = folder.has(rewardTable);
    auto rewardRows = Cells::groupBy(folder.rowsIfPresent(rewardTable, titleRow), "SumRechargeId");

    RowsById<Cells::Link> links;
    for (const Field& row : folder.rows(tierTable, titleRow)) {
        SumRechargeTier& tier = tiers.emplace_back(readTier(row));
        // Of two tiers with one id, only the first is ever found.
        if (!links.emplace(tier.Id, Cells::Link{row["NextId"], {tier.NextId}}).second) continue;
        for (const Field& reward : Cells::sortedBy(rewardRows[tier.Id], "SortWeight", Cells::Order::Descending)) {
            tier.Rewards.push_back(readReward(reward));
        }
    }
    Cells::refuseCycles(links);
}

const SumRechargeTier* SumRechargeConfig::getSumRecharge(std::string_view id) const {
    const auto found = std::ranges::find(tiers, id, &SumRechargeTier::Id);
    return found != tiers.end() ? &*found : nullptr;
}

const SumRechargeTier* SumRechargeConfig::getMinLumetConfig(int sex) const {
    const SumRechargeTier* lowest = nullptr;
    for (const SumRechargeTier& tier : tiers) {
        const bool fits = tier.Sex == sex || tier.Sex == anySex;
        if (fits && (!lowest || tier.Lumet < lowest->Lumet)) lowest = &tier;
    }
    return lowest;
}

const SumRechargeReward* SumRechargeConfig::getRechargeReward(int itemId) const {
    for (const SumRechargeTier& tier : tiers) {
        const auto found = std::ranges::find(tier.Rewards, itemId, &SumRechargeReward::itemId);
        if (found != tier.Rewards.end()) return &*found;
    }
    return nullptr;
}

} // namespace gamelayer
