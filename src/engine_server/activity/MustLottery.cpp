/*
 * Runs a lottery without replacement, in which the player first strikes two entries from the board
 * and then buys draws from the rest. Struck and won entries are kept as lists of `groupSeq` in his
 * record, and both the remaining pool and the price step are worked out from them at each request.
 * The removal must come first, as no draw is sold without it. A draw is recorded only in the
 * payment's callback, once a prize has been given.
 */
#include "engine_server/activity/MustLottery.h"

#include <algorithm>

#include <fmt/core.h>

#include "engine_base/LogUtil.h"
#include "engine_base/util/StringUtil.h"

namespace gamelayer::server {
namespace {

// Both the size of a valid removal and the condition for drawing; the removal report relies on it
// too.
constexpr std::size_t removalCount = 2;

bool holds(const std::vector<int>& seqs, const RewardGroupEntry& entry) {
    return std::ranges::find(seqs, entry.groupSeq) != seqs.end();
}

/// In the order sent. None unless the text names just two different entries of the board, and no grand prize.
std::optional<std::vector<int>> readRemoval(const Value& text, const RewardGroup& board) {
    if (!text.is_string()) return std::nullopt;
    const std::vector<std::string> pieces = StringUtil::split(text.get_string(), ",");
    if (pieces.size() != removalCount) return std::nullopt;

    std::vector<int> seqs;
    for (const std::string& piece : pieces) {
        // The projection wraps `groupSeq` in an optional, so a piece that yields no number
        // compares unequal to every entry.
        const auto entry = std::ranges::find(board, asInteger(Value(piece)), [](const RewardGroupEntry& candidate) {
            return std::optional{candidate.groupSeq};
        });
        // For "3,3" the second piece is found in `seqs` and the whole text is refused.
        if (entry == board.end() || entry->isGrandPrize || holds(seqs, *entry)) return std::nullopt;
        seqs.push_back(entry->groupSeq);
    }
    return seqs;
}

} // namespace

void MustLottery::onMustLotteryDelete(const ActivityRequest& request) {
    const auto& [sender, activity, record, isRunning, fields] = request;
    // A removal is final: once two entries are stored, further requests are ignored.
    if (activity.type != CommonActivityType::MustLottery || record.deletedSeqs().size() >= removalCount) return;
    const RewardGroup* board = tables.rewards.getRewardGroupById(activity.rewardGroupId);
    const auto removed = board ? readRemoval(member(fields, "deleteSeq"), *board) : std::nullopt;
    if (!removed) return;

    record.deleteSeq = joinNumbers(*removed);
    send(sender.player, "MustLotteryDelete", fields);

    // The removal itself counts outside the running period as well; only its report is left out.
    if (!isRunning) return;
    std::vector<int> rewardIds;
    for (const RewardGroupEntry& entry : *board) {
        if (holds(*removed, entry)) rewardIds.push_back(entry.reward.rewardId);
    }
    // `readRemoval` has found two different entries on this board, so both indices exist. The ids
    // stand in the board's order, not in the order sent.
    reports.reportMustLotteryDelete(sender.player, rewardIds[0], rewardIds[1]);
}

void MustLottery::onMustLotteryDoLottery(const ActivityRequest& request) {
    const Activity& activity = request.activity;
    BasePlayer& player = request.sender.player;
    if (activity.type != CommonActivityType::MustLottery || !request.isRunning) return;
    if (!rewards.checkCanReceiveReward(player, 1)) return;

    const std::vector<int> removed = request.record.deletedSeqs(), won = request.record.wonSeqs();
    const RewardGroup* board = tables.rewards.getRewardGroupById(activity.rewardGroupId);
    if (removed.size() < removalCount || !board) return;
    // A copy, because the board belongs to the tables and the entries struck out differ by player.
    RewardGroup pool = *board;
    std::erase_if(pool, [&](const RewardGroupEntry& entry) {
        return holds(removed, entry) || holds(won, entry) || entry.weights == 0;
    });
    // The price depends on the prizes already won: with two won, the third step applies.
    const MustLotteryPrice* step =
        tables.mustLotteryPrices.getPriceConfig(activity.priceGroupId, static_cast<int>(won.size()) + 1);
    // An empty pool means that nothing drawable is left for this player.
    if (pool.empty() || !step) return;
    if (!std::ranges::all_of(pool, [&](const RewardGroupEntry& entry) { return rewards.alwaysGives(entry.reward); })) {
        return log.log(
            fmt::format("[CommonActivity] [MustLottery] A draw may give nothing, ActivityId:{}", activity.id),
            LogLevel::Error);
    }

    // The pool stays true while he pays: until then every further request is for this step, whose payment is locked.
    payments.payMoney(player, step->id, step->moneyType, step->discountPrice,
                      [this, &activity, pool = std::move(pool), fields = request.fields](const Participant& buyer) {
                          return draw(buyer, activity, pool, fields);
                      });
}

bool MustLottery::draw(const Participant& buyer, const Activity& activity, const RewardGroup& pool, Object answer) {
    ActivityRecord* record = buyer.document.findRecord(activity);
    const auto prize = record ? rewards.drawFrom(buyer, pool) : std::nullopt;
    // Nothing has been written yet, so a failed draw leaves both the pool and the price step as
    // they were.
    if (!prize) return false;

    std::vector<int> won = record->wonSeqs();
    // If 4 and 7 were won and 2 is drawn, the list becomes 4, 7, 2; the next request leaves out
    // all three and asks the price of step 4.
    won.push_back(prize->groupSeq);
    record->getSeq = joinNumbers(won);
    ++record->lotteryTimes;

    // The answer is the client's own request with these three fields set, so values it sent under
    // the same names are overwritten.
    answer["rewardId"] = prize->rewardId;
    answer["groupSeq"] = prize->groupSeq;
    answer["lotteryTimes"] = record->lotteryTimes;
    send(buyer.player, "MustLotteryResult", answer);
    reports.reportMustLottery(buyer.player, record->lotteryTimes);
    return true;
}

} // namespace gamelayer::server
