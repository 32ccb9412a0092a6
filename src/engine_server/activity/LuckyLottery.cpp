/*
 * Sells draws from a reward board and keeps each player's luck, draw counts and discount time in
 * his activity record. A request is checked in full before any money is asked, and the settled
 * `Purchase` then waits for the payment. `deliver` runs as the payment's callback: it finds the
 * record again, draws the prizes one by one, and only then reports and answers. The board and the
 * prices come from the tables, while the record is what changes between purchases.
 */
#include "engine_server/activity/LuckyLottery.h"

#include <algorithm>

#include <fmt/core.h>

#include "engine_base/Guard.h"
#include "engine_base/LogUtil.h"

namespace gamelayer::server {
namespace {

/// The position of the single draw's button, whose countdown clients show.
constexpr int singleButton = 1;
// A purchase of this many draws is tracked by `tenReportRecord`. Undiscounted purchases of other
// multiple sizes report no first purchase.
constexpr int usualMultipleDraws = 11;
// Sent instead of a countdown for a row without a discount cycle, since 0 would read as a
// countdown that has run out.
constexpr UnixTime noDiscountCycle = -1;

} // namespace

void LuckyLottery::onDocumentLoaded(const Participant& participant, const Activity& activity) {
    ActivityRecord* record = participant.document.findRecord(activity);
    if (activity.type != CommonActivityType::LuckyLottery || !record) return;
    // A record older than the count of all draws brings only the count of its chest cycle. One that was made while he
    // was online has counted all along, and its chest cycle may have begun anew since.
    if (!std::exchange(record->hadReportTimes, true) && record->luckyLotteryTimes < record->lotteryTimes) {
        // `exchange` yields the old count while storing the new one. With 0 stored and 15 in the
        // chest cycle, the player is reported as moving from no band to "11_20".
        const int counted = std::exchange(record->luckyLotteryTimes, record->lotteryTimes);
        reports.reportLuckLotteryTimes(participant.player, counted, record->luckyLotteryTimes);
    }
    if (const auto* single = tables.luckyLotteryPrices.getPriceConfig(activity.priceGroupId, singleButton)) {
        send(participant.player, "LuckyLotteryDiscountCd", secondsToDiscount(*single, *record));
    }
}

void LuckyLottery::onLuckyLottery(const ActivityRequest& request) {
    const Activity& activity = request.activity;
    if (activity.type != CommonActivityType::LuckyLottery || !request.isRunning) return;
    const RewardGroup* board = tables.rewards.getRewardGroupById(activity.rewardGroupId);
    // Missing tables are logged, while a wrong button position from the client is dropped silently
    // below.
    if (!board || !tables.luckyLotteryPrices.getPriceConfigByGroupId(activity.priceGroupId)) {
        return log.log("[CommonActivity] [LuckyLottery] Lack Config", LogLevel::Warning);
    }
    const auto type = wholeNumberIn(request.fields, "type");
    const auto* row = type ? tables.luckyLotteryPrices.getPriceConfig(activity.priceGroupId, *type) : nullptr;
    if (!row || ActivityRewards::totalWeight(*board) == 0) return;

    BasePlayer& player = request.sender.player;
    // Asks for as many rewards as the button draws, before any payment starts.
    if (!rewards.checkCanReceiveReward(player, row->times)) return;
    if (!alwaysGives(*board)) {
        return log.log(
            fmt::format("[CommonActivity] [LuckyLottery] A draw may give nothing, ActivityId:{}", activity.id),
            LogLevel::Error);
    }
    // Activity, board and row are references into the tables, which outlast the request. The
    // record is deliberately not among them: `deliver` looks it up again after the payment.
    const Purchase purchase{activity, *board, *type, *row, isDiscountDue(*row, request.record)};
    payments.payMoney(player, row->id, row->moneyType, purchase.isDiscounted ? row->discountPrice : row->price,
                      [this, purchase](const Participant& buyer) { return deliver(buyer, purchase); });
}

// More than a whole cycle must have passed. With a cycle of 100 and a last discount at 1000, the
// discount is due from 1101.
bool LuckyLottery::isDiscountDue(const LuckyLotteryPrice& row, const ActivityRecord& record) const {
    return row.hasDiscount() && clock.now() - record.lastLotteryTime > row.discountCycle;
}

// With a cycle of 100 and a last discount at 1000, the result at 1040 is 60. Later times are held
// at 0 instead of going negative.
UnixTime LuckyLottery::secondsToDiscount(const LuckyLotteryPrice& row, const ActivityRecord& record) const {
    return std::max<UnixTime>(0, row.discountCycle - (clock.now() - record.lastLotteryTime));
}

// One drawable entry that may give nothing is enough to refuse the whole board, so that the player
// is not asked to pay for it.
bool LuckyLottery::alwaysGives(const RewardGroup& board) const {
    return std::ranges::all_of(board, [this](const RewardGroupEntry& entry) {
        // Luck gives a grand prize a chance even where it has no weight of its own.
        const bool canBeDrawn = entry.weights > 0 || entry.isGrandPrize;
        return !canBeDrawn || rewards.alwaysGives(entry.reward);
    });
}

// Returns true if at least one draw gave a prize; the results may then be fewer than the draws
// bought.
bool LuckyLottery::deliver(const Participant& buyer, const Purchase& purchase) {
    ActivityRecord* record = buyer.document.findRecord(purchase.activity);
    if (!record) return false;
    // The other button may have taken the discount while this payment was under way.
    if (purchase.isDiscounted && !isDiscountDue(purchase.row, *record)) return false;

    // Read before the loop, because `drawOnce` raises the count. Eleven draws from 9 on thus make
    // one move between bands, from 9 to 20, not eleven reports.
    const int drawsBefore = record->luckyLotteryTimes;
    Array results;
    for (int draw = 0; draw < purchase.row.times; ++draw) {
        guard.run("CommonReceiveRewardEvent", [&] {
            if (const auto prize = drawOnce(buyer, purchase.board, *record)) results.push_back(prize->toObject());
        });
    }
    if (results.empty()) return false;
    // Set only after a prize was given, so a purchase that failed uses up no discount. Purchases
    // at full price leave the cycle as it is.
    if (purchase.isDiscounted) record->lastLotteryTime = clock.now();

    reportPurchase(buyer.player, purchase, *record);
    reports.reportLuckLotteryTimes(buyer.player, drawsBefore, record->luckyLotteryTimes);
    sendResult(buyer.player, purchase, *record, std::move(results));
    return true;
}

std::optional<Prize> LuckyLottery::drawOnce(const Participant& buyer, const RewardGroup& board,
                                            ActivityRecord& record) {
    // The luck is read anew for each draw, so within one multiple purchase the later draws already
    // profit from the earlier ones.
    const auto prize = rewards.drawFrom(buyer, board, tables.luckyValues.getWeightByLuckyValue(record.luckyValue));
    // Leaves before the counts and the luck change, so a draw without a prize leaves no trace in
    // them.
    if (!prize) return std::nullopt;
    ++record.lotteryTimes;
    ++record.luckyLotteryTimes;
    // Counts the draws since the last grand prize: 4 becomes 5 after an ordinary prize and 0 after
    // a grand one.
    record.luckyValue = prize->isGrandPrize ? 0 : record.luckyValue + 1;
    if (prize->isGrandPrize) reports.reportLuckLotteryGrandPrize(buyer.player, prize->rewardId);
    return prize;
}

void LuckyLottery::reportPurchase(const BasePlayer& buyer, const Purchase& purchase, ActivityRecord& record) {
    const int times = purchase.row.times;
    const double lotteryType = purchase.isDiscounted ? CommonActivityReportUtil::discounted : times;
    reports.reportLuckLotterySuccess(buyer, lotteryType);

    const auto reportFirst = [&](bool& wasReported) {
        // `exchange` sets the flag and returns its former value, so each flag lets one report
        // through.
        if (!std::exchange(wasReported, true)) reports.reportLuckLotterySuccessPeople(buyer, lotteryType);
    };
    // The discount is tested before the number of draws. A discounted single draw therefore marks
    // `offReportRecord` and leaves the first single draw at full price still to be reported.
    if (purchase.isDiscounted) {
        reportFirst(record.offReportRecord);
    } else if (times == 1) {
        reportFirst(record.singleReportRecord);
    } else if (times == usualMultipleDraws) {
        reportFirst(record.tenReportRecord);
    }
}

void LuckyLottery::sendResult(const BasePlayer& buyer, const Purchase& purchase, const ActivityRecord& record,
                              Array results) {
    const LuckyLotteryPrice& row = purchase.row;
    // Sent after all draws, so luck, count and countdown are those that hold after the purchase.
    send(buyer, "LuckyLotteryResult",
         Object{{"type", purchase.type},
                {"results", std::move(results)},
                {"luckyValue", record.luckyValue},
                {"discountCd", row.discountCycle != 0 ? secondsToDiscount(row, record) : noDiscountCycle},
                {"lotteryTimes", record.lotteryTimes}});

    // Both buttons count from one time. Without this the single draw would show a discount that is gone.
    const auto& single = *tables.luckyLotteryPrices.getPriceConfig(purchase.activity.priceGroupId, singleButton);
    if (row.discountCycle != single.discountCycle) {
        send(buyer, "LuckyLotteryDiscountCd", secondsToDiscount(single, record));
    }
}

} // namespace gamelayer::server
