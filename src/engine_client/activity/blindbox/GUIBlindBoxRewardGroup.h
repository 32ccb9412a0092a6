#pragma once

#include <utility>

#include "engine_client/activity/reward/GUICommonActivityRewardItem.h"

namespace gamelayer {
struct BlindBoxReward;
}

namespace gamelayer::client {

/// A row of a box's reward list: a caption, and the rewards of one group, which appear one after the other.
class GUIBlindBoxRewardGroup final : public IGUIWindow {
public:
    static constexpr Millis revealPeriod = 50ms;

    GUIBlindBoxRewardGroup(ClientGame& clientGame, GUICommonActivityRewardItem::ClickHandler onClick)
        : IGUIWindow(clientGame), clickItem(std::move(onClick)) {}

    /// The first reward appears after `delay`. The entry must have a group, and must outlive the row.
    void onDataChanged(const BlindBoxReward& entry, Millis delay = {});

private:
    void onLoad() override;
    void reveal(const RewardItem& reward, int place);

    const GUICommonActivityRewardItem::ClickHandler clickItem;
    StaticText stHint;
    Layout llRewards;
};

} // namespace gamelayer::client
