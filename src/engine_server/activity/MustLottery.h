#pragma once

#include "engine_server/activity/ActivityContext.h"
#include "engine_server/activity/ActivityRequest.h"

namespace gamelayer::server {

/// The sure-win lottery: the player removes two rewards from the board, and then wins the others one by one, each draw
/// at the price of its step.
class MustLottery : private ActivityContext {
public:
    explicit MustLottery(const ActivityContext& context) : ActivityContext(context) {}

    void onMustLotteryDelete(const ActivityRequest& request);
    void onMustLotteryDoLottery(const ActivityRequest& request);

private:
    bool draw(const Participant& buyer, const Activity& activity, const RewardGroup& pool, Object answer);
};

} // namespace gamelayer::server
