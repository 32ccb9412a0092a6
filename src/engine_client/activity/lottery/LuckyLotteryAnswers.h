#pragma once

#include <deque>
#include <optional>
#include <utility>

#include "engine_base/timer/LuaTimer.h"
#include "engine_client/event/EventObservable.h"

namespace gamelayer::client {

/// Tells which lucky lottery a result or a cool-down is for. Neither message names one, but a result answers the
/// latest request, and a cool-down follows its lottery's announcement or result. Where nothing went before, the
/// message is for all. It must be made before the panels, so that it hears each message first.
///
/// So that the latest request is the one answered, no lottery asks while another's request awaits its answer, for as
/// long as a panel waits for one.
class LuckyLotteryAnswers final : public EventObservable {
public:
    /// How long the panels of either kind of lottery wait for an answer.
    static constexpr Millis answerTimeout = std::chrono::seconds{8};

    explicit LuckyLotteryAnswers(ClientGame& clientGame) : EventObservable(clientGame) {
        registerDataCallBack("LuckyLotteryResult", [this](Payload&) {
            stopAwaiting();
            awaitedCoolDowns.clear();
            if (latestRequest) awaitedCoolDowns.push_back(*latestRequest);
        });
        // The request may have been the one refused.
        registerDataCallBack("TipNeedBackPack", [this](Payload&) { stopAwaiting(); });
        registerDataCallBack("LuckyLotteryDiscountCd", [this](Payload&) {
            coolDownOwner.reset();
            if (awaitedCoolDowns.empty()) return;
            coolDownOwner = awaitedCoolDowns.front();
            awaitedCoolDowns.pop_front();
        });
    }

    ~LuckyLotteryAnswers() override { stopAwaiting(); }
    LuckyLotteryAnswers(const LuckyLotteryAnswers&) = delete;
    LuckyLotteryAnswers& operator=(const LuckyLotteryAnswers&) = delete;

    /// The lucky lotteries with prices that one message has announced, in its order.
    void onAnnounced(std::deque<int> activityIds) { awaitedCoolDowns = std::move(activityIds); }
    void onRequested(int activityId) {
        latestRequest = activityId;
        stopAwaiting();
        awaitingAnswer = game.timer().schedule([this] { awaitingAnswer = {}; }, answerTimeout);
    }
    /// False while another lottery's request awaits its answer.
    bool mayRequest(int activityId) const { return awaitingAnswer == TimerKey{} || latestRequest == activityId; }

    // These speak of the message that is being handled.
    bool isResultFor(int activityId) const { return latestRequest.value_or(activityId) == activityId; }
    bool isCoolDownFor(int activityId) const { return coolDownOwner.value_or(activityId) == activityId; }

private:
    void stopAwaiting() { game.timer().cancel(std::exchange(awaitingAnswer, {})); }

    std::optional<int> latestRequest, coolDownOwner;
    /// The timer that ends the wait for the latest request's answer.
    TimerKey awaitingAnswer;
    std::deque<int> awaitedCoolDowns;
};

} // namespace gamelayer::client
