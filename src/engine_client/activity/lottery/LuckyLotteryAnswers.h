#pragma once

#include <deque>
#include <optional>
#include <utility>

#include "engine_client/event/EventObservable.h"

namespace gamelayer::client {

/// Tells which lucky lottery a result or a cool-down is for. Neither message names one, but a result answers the
/// latest request, and a cool-down follows its lottery's announcement or result. Where nothing went before, the
/// message is for all. It must be made before the panels, so that it hears each message first.
class LuckyLotteryAnswers final : public EventObservable {
public:
    explicit LuckyLotteryAnswers(ClientGame& clientGame) : EventObservable(clientGame) {
        registerDataCallBack("LuckyLotteryResult", [this](Payload&) {
            awaitedCoolDowns.clear();
            if (latestRequest) awaitedCoolDowns.push_back(*latestRequest);
        });
        registerDataCallBack("LuckyLotteryDiscountCd", [this](Payload&) {
            coolDownOwner.reset();
            if (awaitedCoolDowns.empty()) return;
            coolDownOwner = awaitedCoolDowns.front();
            awaitedCoolDowns.pop_front();
        });
    }

    /// The lucky lotteries with prices that one message has announced, in its order.
    void onAnnounced(std::deque<int> activityIds) { awaitedCoolDowns = std::move(activityIds); }
    void onRequested(int activityId) { latestRequest = activityId; }

    // These speak of the message that is being handled.
    bool isResultFor(int activityId) const { return latestRequest.value_or(activityId) == activityId; }
    bool isCoolDownFor(int activityId) const { return coolDownOwner.value_or(activityId) == activityId; }

private:
    std::optional<int> latestRequest, coolDownOwner;
    std::deque<int> awaitedCoolDowns;
};

} // namespace gamelayer::client
