/*
 * Draws rewards by weight and hands them to the mode through an event. A reward may stand for a
 * pool, which means a further draw, or be once-only, which turns into its compensation when the
 * player has had it. receiveReward follows such links until it reaches something to give.
 * alwaysGives and canGive follow the same links without drawing or giving, so their rules have to
 * change together with those of receiveReward.
 */
#include "engine_server/activity/ActivityRewards.h"

#include <algorithm>

#include "engine_base/Guard.h"
#include "engine_server/GameEvents.h"
#include "engine_server/network/PacketSender.h"
#include "engine_server/player/BasePlayer.h"

namespace gamelayer::server {
namespace {

std::int64_t weightOf(const RewardGroupEntry& entry, int luckWeight) {
    // Widened before the addition, so the sum with the luck weight is formed in 64 bits.
    return std::int64_t{entry.weights} + (entry.isGrandPrize ? luckWeight : 0);
}

bool isOnceOnly(const RewardItem& reward) {
    return reward.compensate != 0;
}

} // namespace

ActivityRewards::ActivityRewards(const CommonActivityRewardConfig& rewardTables, const LogUtil& logUtil,
                                 Guard& failureGuard, const GameEvents& gameEvents, PacketSender& packetSender,
                                 Random generator)
    : tables(rewardTables),
      log(logUtil),
      guard(failureGuard),
      events(gameEvents),
      packets(packetSender),
      random(generator) {}

std::int64_t ActivityRewards::totalWeight(const RewardGroup& group, int luckWeight) {
    std::int64_t total = 0;
    for (const RewardGroupEntry& entry : group) total += weightOf(entry, luckWeight);
    return total;
}

std::optional<Prize> ActivityRewards::drawFrom(const Participant& winner, const RewardGroup& group, int luckWeight) {
    const std::int64_t total = totalWeight(group, luckWeight);
    // An empty group, or one whose weights are all 0, leaves no range to roll in and no entry to
    // start from.
    if (total <= 0) return std::nullopt;

    const auto roll = random.between<std::int64_t>(1, total);
    auto entry = group.begin();
    // Stops at the first entry whose running sum reaches the roll. With weights 10, 30 and 60, a
    // roll of 35 passes 10 and stops at 40, the second entry. As the roll is at least 1, a leading
    // entry of weight 0 is passed over, and as it is at most the total, the walk ends within the
    // group.
    for (std::int64_t sum = weightOf(*entry, luckWeight); sum < roll;) sum += weightOf(*++entry, luckWeight);

    const auto rewardId = receiveReward(winner, entry->reward);
    if (!rewardId) return std::nullopt;
    return Prize{*rewardId, entry->groupSeq, entry->isGrandPrize};
}

std::optional<Prize> ActivityRewards::onOpenCommonRewardPool(const Participant& winner, const RowId& groupId) {
    const RewardGroup* group = tables.getRewardGroupById(groupId);
    return group ? drawFrom(winner, *group) : std::nullopt;
}

void ActivityRewards::receiveRewardByGroupId(const Participant& winner, const RowId& groupId) {
    const RewardGroup* group = tables.getRewardGroupById(groupId);
    if (!group) return;
    for (const RewardGroupEntry& entry : *group) {
        guard.run("CommonReceiveRewardEvent", [&] { receiveReward(winner, entry.reward); });
    }
}

std::optional<int> ActivityRewards::receiveReward(const Participant& winner, const RewardItem& reward) {
    if (reward.isPool()) {
        // The pool is drawn without a luck weight, which counts only in the group that the caller
        // draws from.
        const auto prize = onOpenCommonRewardPool(winner, reward.realId);
        return prize ? std::optional{prize->rewardId} : std::nullopt;
    }
    if (isOnceOnly(reward) && winner.document.hasReceived(reward.rewardId)) {
        // If the compensation cannot be found, this is logged and the reward is given once more.
        // alwaysGives and canGive rely on that when they count a reward without compensation as
        // giving.
        if (const RewardItem* compensation = compensationOf(reward)) return receiveReward(winner, *compensation);
        log.log("[CommonActivity] [receiveReward] Not Compensate Reward, RewardId:" + std::to_string(reward.rewardId),
                LogLevel::Error);
    }
    events.CommonReceiveRewardEvent.invoke(winner.player, reward.type, reward.realId, reward.num.value_or(1), 0);
    // Marked only after the event, so a reward on which the mode fails with an exception does not
    // count as received.
    if (isOnceOnly(reward)) winner.document.markReceived(reward.rewardId);
    return reward.rewardId;
}

const RewardItem* ActivityRewards::compensationOf(const RewardItem& reward) const {
    return isOnceOnly(reward) ? tables.getRewardById(reward.compensate) : nullptr;
}

bool ActivityRewards::checkCanReceiveReward(BasePlayer& player, int rewardNum) {
    if (player.checkCanReceiveCommonReward(rewardNum)) return true;
    packets.sendLuaCommonData(player.rakssid, "TipNeedBackPack");
    return false;
}

bool ActivityRewards::alwaysGives(const RewardItem& reward) const {
    if (!reward.isPool()) {
        const RewardItem* compensation = compensationOf(reward);
        // The worst case is a player who has had the reward already, so the answer hangs on the
        // compensation alone.
        return !compensation || alwaysGives(*compensation);
    }
    const RewardGroup* group = tables.getRewardGroupById(reward.realId);
    return group && totalWeight(*group) > 0 && std::ranges::all_of(*group, [this](const RewardGroupEntry& entry) {
               // An entry of weight 0 cannot be drawn from a pool, so it need not give anything.
               return entry.weights == 0 || alwaysGives(entry.reward);
           });
}

bool ActivityRewards::canGive(const ActivityDocument& document, const RowId& groupId) const {
    const RewardGroup* group = tables.getRewardGroupById(groupId);
    // One entry that can be drawn and can give is enough. The draw itself may still give nothing;
    // alwaysGives is the stricter test.
    return group && std::ranges::any_of(*group, [&](const RewardGroupEntry& entry) {
               return entry.weights > 0 && canGive(document, entry.reward);
           });
}

bool ActivityRewards::canGive(const ActivityDocument& document, const RewardItem& reward) const {
    if (reward.isPool()) return canGive(document, RowId{reward.realId});
    const RewardItem* compensation = compensationOf(reward);
    // False only if the player has had the reward and its compensation cannot give him anything
    // either.
    return !compensation || !document.hasReceived(reward.rewardId) || canGive(document, *compensation);
}

} // namespace gamelayer::server
