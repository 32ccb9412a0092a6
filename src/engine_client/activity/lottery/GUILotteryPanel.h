#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine_client/activity/reward/GUICommonActivityRewardFloat.h"
#include "engine_client/activity/window/GUICommonActivityPanel.h"

namespace gamelayer::client {

/// What the two lotteries share: a tooltip, a board that is built when it is first selected, and draw buttons that
/// are locked while a purchase is under way.
class GUILotteryPanel : public GUICommonActivityPanel {
public:
    using GUICommonActivityPanel::GUICommonActivityPanel;

    void onShow() final;
    /// True while a chest can be opened.
    bool isNeedRedPoint() const override;

protected:
    /// Finds its windows and names its draw buttons.
    virtual void onLotteryLoad() = 0;
    /// The panel has its final size by now.
    virtual void onFirstShow() = 0;
    /// The server refused a request for lack of room, be it this panel's or not.
    virtual void onNeedBackPack() { setDrawable(true); }

    /// Sends the request if the player can pay. The server does not answer a failed payment, so the buttons unlock
    /// by themselves after a while. Returns whether it was sent.
    bool buy(int moneyType, double price, std::string_view key, const Object& request);
    /// Either way, the buttons no longer unlock by themselves.
    void setDrawable(bool isDrawable);

    std::vector<Button> drawButtons;
    std::shared_ptr<GUICommonActivityRewardFloat> wFloatReward;

private:
    void onChildLoad() final;

    bool isInit = false;
    TimerKey lotteryTimer;
};

} // namespace gamelayer::client
