#pragma once

#include <memory>

#include "engine_client/activity/recharge/SumRechargeScreen.h"
#include "engine_client/activity/recharge/TierPicture.h"
#include "engine_client/ui/IGUIGridView.h"

namespace gamelayer::client {

/// The recharge window: a tier's rewards, the player's total against its threshold, and one button that leads to the
/// app's recharge page until the tier can be claimed, and then claims it.
class UISumRechargeLayout final : public SumRechargeScreen {
public:
    static constexpr double defaultRewardWidth = 80;

    using SumRechargeScreen::SumRechargeScreen;

    void registerEvents() override;
    void onShow(const ShowParams& id) override;
    void updateLumetValue(double total);
    /// In pixels, for the cells that are made from now until the layout file changes.
    void setRewardWidth(double width = defaultRewardWidth) { rewardWidth = width; }

private:
    void onLoad() override;
    void onHide() override;
    void onShowSumRecharge(const SumRechargeTier* tier, bool isReminder);
    void createRewardCells(const SumRechargeTier& tier);
    void onButton();
    bool hasRoomFor(const SumRechargeTier& tier) const;

    ShowParams currentId;
    double currentLumet = 0;
    double rewardWidth = defaultRewardWidth;
    TimerKey cellTimer, reminderTimer;

    StaticText stTitle, stHint, stValue;
    TierPicture mainPicture;
    StaticImage siSubImage;
    ProgressBar pbProgress;
    Button btnRecharge;
    std::unique_ptr<IGUIGridView> gvRewards;
};

} // namespace gamelayer::client
