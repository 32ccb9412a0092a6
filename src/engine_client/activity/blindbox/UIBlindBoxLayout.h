#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "engine_client/activity/BlindBoxSale.h"

namespace gamelayer {
struct BlindBox;
}

namespace gamelayer::client {

class GUIBlindBoxItem;
class UIBlindBoxRewardList;
struct ActivityServices;

/// The blind-box window: a card for each box on sale, and the time that the sale has left. It shows the result of an
/// opening even while it is closed.
class UIBlindBoxLayout final : public BlindBoxWindow {
public:
    UIBlindBoxLayout(ClientGame& clientGame, ActivityServices& shared, const BlindBoxInfo& saleInfo,
                     std::shared_ptr<IGUILayout> button)
        : BlindBoxWindow(clientGame), services(shared), sale(saleInfo), entryButton(std::move(button)) {}

    /// The cards show their limits from the next refresh on.
    void initBoxList(const std::vector<BlindBoxEntry>& boxes) override;
    void onBlindBoxEnd() override;
    void resetBoxTimes() override;
    /// Only a forced hide closes it.
    void hide(bool force = false) override;

private:
    void onLoad() override;
    bool isShowAnim() const override { return false; }
    void fitContent() const;
    UIBlindBoxRewardList& requireRewardList();
    void clearBoxList();
    void onSecondTick() const;
    void onBlindBoxOpenResult(const Value& result);
    void showRewards(const BlindBox& box, const Value& results);

    ActivityServices& services;
    const BlindBoxInfo& sale;
    const std::shared_ptr<IGUILayout> entryButton;
    std::shared_ptr<UIBlindBoxRewardList> rewardList;
    std::vector<std::shared_ptr<GUIBlindBoxItem>> items;
    StaticText stTime;
    Layout llBoxes;
};

} // namespace gamelayer::client
