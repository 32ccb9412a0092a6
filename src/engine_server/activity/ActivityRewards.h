#pragma once

#include <cstdint>
#include <optional>

#include "engine_base/Random.h"
#include "engine_base/config/CommonActivityRewardConfig.h"
#include "engine_server/activity/PlayerDataCache.h"

namespace gamelayer {
class Guard;
}

namespace gamelayer::server {

class PacketSender;
struct GameEvents;

/// The outcome of one draw.
struct Prize {
    /// As clients are told it.
    Object toObject() const { return {{"rewardId", rewardId}, {"isGrandPrize", isGrandPrize}}; }

    /// What was given in the end, which may be a compensation or come out of a pool.
    int rewardId = 0;
    // Of the entry that was drawn.
    int groupSeq = 0;
    bool isGrandPrize = false;
};

/// Draws rewards and gives them, through `CommonReceiveRewardEvent`.
class ActivityRewards {
public:
    /// Nobody else may draw from the generator or reseed it, or paid draws could be foreseen.
    ActivityRewards(const CommonActivityRewardConfig& rewardTables, const LogUtil& logUtil, Guard& failureGuard,
                    const GameEvents& gameEvents, PacketSender& packetSender, Random generator);

    /// With the luck weight added to every grand prize.
    static std::int64_t totalWeight(const RewardGroup& group, int luckWeight = 0);

    /// Draws an entry by weight and gives its reward. None if nothing was given. A failure of the mode reaches
    /// the caller.
    std::optional<Prize> drawFrom(const Participant& winner, const RewardGroup& group, int luckWeight = 0);
    std::optional<Prize> onOpenCommonRewardPool(const Participant& winner, const RowId& groupId);
    /// Gives every entry, also those after one on which the mode fails.
    void receiveRewardByGroupId(const Participant& winner, const RowId& groupId);
    /// Tells the player if he has no room for so many rewards.
    bool checkCanReceiveReward(BasePlayer& player, int rewardNum);

    /// Whether the reward gives something, whatever is drawn on the way and whatever the player has had.
    bool alwaysGives(const RewardItem& reward) const;
    /// Whether a draw from the group has any chance to give this player something.
    bool canGive(const ActivityDocument& document, const RowId& groupId) const;

private:
    /// The id of the reward that was given.
    std::optional<int> receiveReward(const Participant& winner, const RewardItem& reward);
    bool canGive(const ActivityDocument& document, const RewardItem& reward) const;
    /// Null if it has none, or names one that does not exist.
    const RewardItem* compensationOf(const RewardItem& reward) const;

    const CommonActivityRewardConfig& tables;
    const LogUtil& log;
    Guard& guard;
    const GameEvents& events;
    PacketSender& packets;
    Random random;
};

} // namespace gamelayer::server
