#pragma once

#include "engine_server/activity/ActivityContext.h"
#include "engine_server/activity/ActivityRequest.h"

namespace gamelayer::server {

/// The lucky lottery: single and multiple draws with replacement. A grand prize grows likelier with every draw since
/// the last one, and one purchase in each discount cycle is cheaper.
class LuckyLottery : private ActivityContext {
public:
    explicit LuckyLottery(const ActivityContext& context) : ActivityContext(context) {}

    /// For each running activity, whatever its kind, once the player has been sent his records.
    void onDocumentLoaded(const Participant& participant, const Activity& activity);
    void onLuckyLottery(const ActivityRequest& request);

private:
    /// What is settled when the request arrives.
    struct Purchase {
        const Activity& activity;
        const RewardGroup& board;
        /// The button's position, and its row.
        int type;
        const LuckyLotteryPrice& row;
        bool isDiscounted;
    };

    bool isDiscountDue(const LuckyLotteryPrice& row, const ActivityRecord& record) const;
    UnixTime secondsToDiscount(const LuckyLotteryPrice& row, const ActivityRecord& record) const;
    bool alwaysGives(const RewardGroup& board) const;

    bool deliver(const Participant& buyer, const Purchase& purchase);
    std::optional<Prize> drawOnce(const Participant& buyer, const RewardGroup& board, ActivityRecord& record);
    void reportPurchase(const BasePlayer& buyer, const Purchase& purchase, ActivityRecord& record);
    void sendResult(const BasePlayer& buyer, const Purchase& purchase, const ActivityRecord& record, Array results);
};

} // namespace gamelayer::server
