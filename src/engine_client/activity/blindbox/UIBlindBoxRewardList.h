#pragma once

#include <memory>

#include "engine_client/ui/IGUILayout.h"
#include "engine_client/ui/IGUIListView.h"

namespace gamelayer {
struct RewardItem;
}

namespace gamelayer::client {

class GUICommonActivityRewardFloat;
struct ActivityServices;

/// Lists what a box can give, a row for each of its reward groups.
class UIBlindBoxRewardList final : public IGUILayout {
public:
    UIBlindBoxRewardList(ClientGame& clientGame, const ActivityServices& shared)
        : IGUILayout(clientGame), services(shared) {}

    /// A box without rows gives an empty list.
    void showBlindBoxRewards(int boxId);

private:
    void onLoad() override;
    void onHide() override;
    bool isShowAnim() const override { return false; }
    void clickItem(const RewardItem& reward, const Window& cell) const;

    const ActivityServices& services;
    int curBoxId = 0;
    StaticText stTitle;
    std::unique_ptr<IGUIListView> lvGroups;
    std::shared_ptr<GUICommonActivityRewardFloat> tooltip;
};

} // namespace gamelayer::client
