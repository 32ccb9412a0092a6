/*
 * Loads the prices of the two lotteries and the luck levels, and picks the row for a draw, a
 * button or a luck value. Prices are sorted within their group, and a position counted from 1 then
 * chooses the row. A missing table leaves its lookup empty.
 */
#include "engine_base/config/LotteryConfig.h"

#include <algorithm>

namespace gamelayer {
namespace {

constexpr int premiumCurrency = 1;
constexpr double defaultPrice = 999;

MustLotteryPrice readStep(const Field& row) {
    // The charge falls back to the price cell itself, not to 999, so without a discountPrice the
    // price must be a number. With a discountPrice of 50 and no price, 999 is shown and 50
    // charged.
    return {
        .id = row["id"].integer(),
        .groupSeq = Cells::optionalInteger(row["groupSeq"]),
        .moneyType = Cells::optionalInteger(row["moneyType"]).value_or(premiumCurrency),
        .price = Cells::amountOr(row["price"], defaultPrice),
        .discountPrice = Cells::amount(row[row["discountPrice"].optionalNumber() ? "discountPrice" : "price"]),
        .hintLang = row["hintLang"].textOr(""),
    };
}

LuckyLotteryPrice readButton(const Field& row) {
    const int times = Cells::optionalInteger(row["times"]).value_or(1);
    // A missing number of draws counts as 1, but a written 0 is refused.
    if (times < 1) row["times"].fail("a purchase must buy at least one draw");
    return {
        .id = row["id"].integer(),
        .moneyType = Cells::optionalInteger(row["moneyType"]).value_or(premiumCurrency),
        .price = Cells::amountOr(row["price"], defaultPrice),
        .times = times,
        .discountPrice = Cells::amountOr(row["discountPrice"], defaultPrice),
        .discountType = Cells::optionalInteger(row["discountType"]).value_or(0),
        .discountCycle = Cells::optionalInteger(row["discountCycle"]).value_or(0),
        .moneyImage = row["moneyImage"].textOr(""),
        .priceLang = row["priceLang"].textOr(""),
    };
}

template <class Row>
const Row* rowAt(const std::vector<Row>* rows, int position) {
    // Compared as signed numbers before the cast, so 0 and negative positions give null.
    if (!rows || position < 1 || position > std::ssize(*rows)) return nullptr;
    return &(*rows)[static_cast<std::size_t>(position) - 1];
}

} // namespace

MustLotteryPriceConfig::MustLotteryPriceConfig(const CommonFolder& folder) {
    for (const auto& [id, rows] : Cells::groupBy(folder.rowsIfPresent("MustLotteryPrice.csv"), "groupId")) {
        for (const Field& row : Cells::sortedBy(rows, "groupSeq")) groups[id].push_back(readStep(row));
    }
}

const MustLotteryPrice* MustLotteryPriceConfig::getPriceConfig(const RowId& groupId, int drawNumber) const {
    const auto* steps = findRow(groups, groupId);
    // Steps go by position: with groupSeq 10, 20 and 30, draw 2 gets step 20 and draw 5 gets step
    // 30. A group is stored only with at least one row, so back() has a step to return.
    if (const MustLotteryPrice* step = rowAt(steps, drawNumber)) return step;
    return steps ? &steps->back() : nullptr;
}

LuckyLotteryPriceConfig::LuckyLotteryPriceConfig(const CommonFolder& folder) {
    for (const Field& row : folder.rowsIfPresent("LuckyLotteryPrice.csv")) {
        groups[row["groupId"].text()].push_back(readButton(row));
    }
    for (auto& [id, buttons] : groups) std::ranges::stable_sort(buttons, {}, &LuckyLotteryPrice::times);
}

const LuckyLotteryPrice* LuckyLotteryPriceConfig::getPriceConfig(const RowId& groupId, int position) const {
    return rowAt(getPriceConfigByGroupId(groupId), position);
}

std::optional<double> LuckyLotteryPriceConfig::getDisCountPrice(const RowId& groupId, int position,
                                                                std::optional<double> countdown) const {
    const LuckyLotteryPrice* button = getPriceConfig(groupId, position);
    if (!button) return std::nullopt;
    // With a price of 100 and a discount price of 80, a countdown of 0 gives 80; 30 seconds left,
    // or no countdown at all, gives 100.
    return button->hasDiscount() && countdown && *countdown <= 0 ? button->discountPrice : button->price;
}

LuckyValueConfig::LuckyValueConfig(const CommonFolder& folder) {
    for (const Field& row : folder.rowsIfPresent("LuckyValue.csv")) {
        levels[row["seq"].number()] = {.luckyValue = row["luckyValue"].number(),
                                       .luckyStars = Cells::optionalInteger(row["luckyStars"]).value_or(0),
                                       .grandPrizeWeights = row["grandPrizeWeights"].count()};
    }
}

LuckyValueConfig::Level LuckyValueConfig::levelOf(int luck) const {
    Level reached;
    for (const auto& [seq, level] : levels) {
        // The walk stops at the first level not reached, so luckyValue must rise with seq. With
        // levels at 10 and 20, a luck of 10 to 19 gives the first, and 9 gives the zeros of a new
        // Level.
        if (luck < level.luckyValue) break;
        reached = level;
    }
    return reached;
}

} // namespace gamelayer
