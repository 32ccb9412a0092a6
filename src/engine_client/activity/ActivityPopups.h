#pragma once

#include <memory>
#include <string_view>

#include "engine_client/activity/reward/CommonActivityRewardPreview.h"
#include "engine_client/activity/reward/CommonActivityShowReward.h"
#include "engine_client/event/EventObservable.h"

namespace gamelayer::client {

class UICommonActivityTextDialog;

/// The help dialog and the reward pop-ups, and the notice that the player has no room for his rewards.
///
/// They are made a moment after the game is ready, so that they lie above the windows that open them. A message that
/// needs one before then makes them early.
class ActivityPopups final : public EventObservable {
public:
    static constexpr Millis creationDelay = 20ms;

    ActivityPopups(ClientGame& clientGame, const CommonActivityRewardConfig& rewardTable);

    UICommonActivityTextDialog& textDialog();
    CommonActivityRewardPreview& rewardPreview();
    CommonActivityShowReward& showReward();

    /// Tells the player that the activity or sale which he was looking at is over.
    void showEndNotice() { showNotice("common.activity.end.tip"); }

private:
    void create();
    void showNotice(std::string_view key);

    std::shared_ptr<UICommonActivityTextDialog> helpDialog;
    CommonActivityShowReward result;
    CommonActivityRewardPreview preview;
};

} // namespace gamelayer::client
