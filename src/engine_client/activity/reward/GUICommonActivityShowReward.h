#pragma once

#include <deque>
#include <memory>
#include <string_view>
#include <vector>

#include "engine_client/activity/reward/ResultEntry.h"
#include "engine_client/ui/IGUILayout.h"

namespace gamelayer {
class CommonActivityRewardConfig;
struct RewardItem;
} // namespace gamelayer

namespace gamelayer::client {

class GUICommonActivityGrandPrize;
class GUICommonActivityRewardItem;

/// The screen behind `CommonActivityShowReward`.
class GUICommonActivityShowReward final : public IGUILayout {
public:
    GUICommonActivityShowReward(ClientGame& clientGame, const CommonActivityRewardConfig& rewardTable,
                                std::shared_ptr<GUICommonActivityGrandPrize> grandPrizePopup)
        : IGUILayout(clientGame), rewards(rewardTable), grandPrize(std::move(grandPrizePopup)) {}

    /// Only force closes it, and then whatever the UI lock says.
    void hide(bool force = false) override;

private:
    friend class CommonActivityShowReward;

    struct Side {
        void set(const Lang& lang, std::string_view key, std::string_view icon = {}, std::string_view price = {}) const;
        void center() const;

        Button button;
        StaticText stText, stPrice;
        StaticImage siMoneyIcon;
        /// Where the layout file puts the button.
        Dim buttonPos;
        Callback<> clickListener;
    };

    void onLoad() override;
    void loadSide(Side& side, const std::string& part);
    void reset();
    void arrange() const;
    void setRewardView(const std::vector<ResultEntry>& results);
    void sizeRewardArea() const;
    void setButtonsTouchable(bool touchable) const;
    void startPopIn();
    void popInNext();
    void celebrate(const RewardItem& reward);
    GUICommonActivityRewardItem& addCell();
    int columns() const;

    const CommonActivityRewardConfig& rewards;
    const std::shared_ptr<GUICommonActivityGrandPrize> grandPrize;
    Layout llRewardBox, llRewards;
    StaticText stTitle, stBottomTip;
    Side left, right;

    /// The entries of the result, and those of them that have yet to appear.
    int total = 0;
    std::deque<ResultEntry> remaining;
    std::vector<std::shared_ptr<GUICommonActivityRewardItem>> items;
    TimerKey showRewardKey, btnKey;
};

} // namespace gamelayer::client
