#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine_base/config/RowsById.h"
#include "engine_base/event/Callback.h"
#include "engine_client/ui/Windows.h"

namespace gamelayer {
class CommonActivityRewardConfig;
}

namespace gamelayer::client {

class ClientGame;
class UICommonActivityRewardPreview;

/// The pop-up that lists rewards or shows a notice, with one button. It is used in one chain:
///
///     popups.rewardPreview().builder().setTopTip(text).setRewardViewByGroupId(groupId).show();
///
/// Every closing restores its defaults. An empty text changes nothing.
class CommonActivityRewardPreview {
public:
    CommonActivityRewardPreview(ClientGame& clientGame, const CommonActivityRewardConfig& rewardTable)
        : game(clientGame), rewards(rewardTable) {}

    /// Makes the screen, which all but `isShow` need. Only the first call counts.
    void initCommonActivityRewardPreview();

    /// Restores the defaults; an open pop-up stays open.
    CommonActivityRewardPreview& builder();
    /// An id without a reward is skipped.
    CommonActivityRewardPreview& setRewardView(const std::vector<int>& rewardIds);
    CommonActivityRewardPreview& setRewardViewByGroupId(const RowId& groupId);
    CommonActivityRewardPreview& setRewardLayoutYPos(Dim y);
    CommonActivityRewardPreview& setTitleText(std::string_view key);
    // These three show the text as it is given.
    CommonActivityRewardPreview& setTopTip(std::string_view text);
    CommonActivityRewardPreview& setBottomText(std::string_view text);
    /// Makes the top tip a notice by leaving no room for rewards, unless some are set after it.
    CommonActivityRewardPreview& setCenterTip(std::string_view text);
    /// It keeps the pop-up open by returning true.
    CommonActivityRewardPreview& setSureClickListener(Callback<> listener);

    void show();
    void hide();
    bool isShow() const;
    void setAlwaysOnTop(bool isTop);

private:
    ClientGame& game;
    const CommonActivityRewardConfig& rewards;
    std::shared_ptr<UICommonActivityRewardPreview> screen;
};

} // namespace gamelayer::client
