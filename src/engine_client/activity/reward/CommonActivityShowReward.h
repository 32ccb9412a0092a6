#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine_base/config/RowsById.h"
#include "engine_base/event/Callback.h"
#include "engine_client/activity/reward/ResultEntry.h"

namespace gamelayer {
class CommonActivityRewardConfig;
}

namespace gamelayer::client {

class ClientGame;
class GUICommonActivityGrandPrize;
class GUICommonActivityShowReward;

/// The pop-up in which what the player has won appears, one reward after the other. It is used in one chain:
///
///     popups.showReward().builder().setRewardView(results).setHideLeftButton().show();
///
/// Every closing restores its defaults. The host's request to hide all layouts leaves it open.
class CommonActivityShowReward {
public:
    CommonActivityShowReward(ClientGame& clientGame, const CommonActivityRewardConfig& rewardTable)
        : game(clientGame), rewards(rewardTable) {}

    /// Makes the screen, which all but `isShow` need. Only the first call counts.
    void initCommonActivityShowReward(std::shared_ptr<GUICommonActivityGrandPrize> grandPrize);

    /// Restores the defaults; an open pop-up stays open.
    CommonActivityShowReward& builder();
    CommonActivityShowReward& setTitleText(std::string_view key);
    /// Shown as it is given.
    CommonActivityShowReward& setBottomTip(std::string_view text);
    /// The rewards begin to appear, and the buttons are locked for as long as that should take.
    CommonActivityShowReward& setRewardView(const std::vector<ResultEntry>& results);
    /// An id without a group changes nothing.
    CommonActivityShowReward& setRewardGroup(const RowId& groupId);

    // Without a caption a button is hidden; without an icon it shows no price.
    CommonActivityShowReward& setLeftButton(std::string_view key, std::string_view icon = {},
                                            std::string_view price = {});
    CommonActivityShowReward& setRightButton(std::string_view key, std::string_view icon = {},
                                             std::string_view price = {});
    // A listener keeps the pop-up open by returning true.
    CommonActivityShowReward& setLeftClickListener(Callback<> listener);
    CommonActivityShowReward& setRightClickListener(Callback<> listener);
    // These centre the other button, whose alignment then outlasts the use.
    CommonActivityShowReward& setHideLeftButton();
    CommonActivityShowReward& setHideRightButton();

    void show();
    void hide();
    bool isShow() const;
    void setAlwaysOnTop(bool isTop);

private:
    ClientGame& game;
    const CommonActivityRewardConfig& rewards;
    std::shared_ptr<GUICommonActivityShowReward> screen;
};

} // namespace gamelayer::client
