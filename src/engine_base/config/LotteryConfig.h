#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine_base/config/CommonFolder.h"

// The prices and luck levels of the two kinds of lottery. No price is negative, and none is 0 unless the table says so.
namespace gamelayer {

/// A row of MustLotteryPrice.csv: one step of the sure-win lottery.
struct MustLotteryPrice {
    /// Names the purchase to the pay service.
    int id = 0;
    std::optional<int> groupSeq;
    int moneyType = 0;
    /// Only shown.
    double price = 0;
    /// What is charged.
    double discountPrice = 0;
    std::string hintLang;
};

class MustLotteryPriceConfig {
public:
    explicit MustLotteryPriceConfig(const CommonFolder& folder);

    /// The step of a player's n-th draw, from 1; beyond the group's end, its last. Null for an unknown group.
    const MustLotteryPrice* getPriceConfig(const RowId& groupId, int drawNumber) const;

private:
    RowsById<std::vector<MustLotteryPrice>> groups;
};

/// A row of LuckyLotteryPrice.csv: one draw button of the lucky lottery.
struct LuckyLotteryPrice {
    bool hasDiscount() const { return discountPrice < price; }

    /// Names the purchase to the pay service.
    int id = 0;
    int moneyType = 0;
    double price = 0;
    /// The draws that one press buys; at least 1.
    int times = 0;
    double discountPrice = 0;
    /// 1 on a group's first row: players in the game are told at the activity's start that the discount is there.
    int discountType = 0;
    /// The discount applies again once more than this many seconds have passed since its last use.
    int discountCycle = 0;
    std::string moneyImage, priceLang;
};

class LuckyLotteryPriceConfig {
public:
    explicit LuckyLotteryPriceConfig(const CommonFolder& folder);

    /// By ascending `times`, and never empty.
    const std::vector<LuckyLotteryPrice>* getPriceConfigByGroupId(const RowId& groupId) const {
        return findRow(groups, groupId);
    }
    /// The button at a position: 1 the single draw, 2 the multiple draw. Null for a position without a row.
    const LuckyLotteryPrice* getPriceConfig(const RowId& groupId, int position) const;
    /// What the button charges, given the seconds until the discount applies again. None if there is no such button.
    std::optional<double> getDisCountPrice(const RowId& groupId, int position, std::optional<double> countdown) const;

private:
    RowsById<std::vector<LuckyLotteryPrice>> groups;
};

/// The levels of LuckyValue.csv. A player's luck is the number of his draws since his last grand prize.
class LuckyValueConfig {
public:
    explicit LuckyValueConfig(const CommonFolder& folder);

    /// The weight that is added to every grand prize; 0 below the first level.
    int getWeightByLuckyValue(int luck) const { return levelOf(luck).grandPrizeWeights; }
    int getStarsByLuckyValue(int luck) const { return levelOf(luck).luckyStars; }

private:
    struct Level {
        double luckyValue = 0;
        int luckyStars = 0;
        int grandPrizeWeights = 0;
    };

    Level levelOf(int luck) const;

    /// By `seq`.
    std::map<double, Level> levels;
};

} // namespace gamelayer
