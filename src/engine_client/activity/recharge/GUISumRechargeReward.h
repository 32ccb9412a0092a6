#pragma once

#include "engine_client/ui/IGUIWindow.h"

namespace gamelayer {
struct SumRechargeReward;
}

namespace gamelayer::client {

/// One reward of a tier in the recharge window.
class GUISumRechargeReward final : public IGUIWindow {
public:
    using IGUIWindow::IGUIWindow;

    /// Once for a cell, since the reward's offsets add to where its windows stand. The row must outlive the cell.
    void setRewardItem(const SumRechargeReward& row);

private:
    void onLoad() override;
    void shiftChildren(double x, double y) const;

    const SumRechargeReward* reward = nullptr;
    StaticImage siIconBg, siIcon, siEffect;
    StaticText stCount, stName;
};

} // namespace gamelayer::client
