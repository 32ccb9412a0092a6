#pragma once

#include <string_view>

#include "engine_client/ui/IGUIWindow.h"

namespace gamelayer {
struct RewardItem;
}

namespace gamelayer::client {

/// The tooltip of a screen, whose root it must be added to. Its bubble stands above the anchor's centre; without an
/// anchor it stays where it was.
class GUICommonActivityRewardFloat final : public IGUIWindow {
public:
    static constexpr std::string_view layoutFile = "CommonActivityRewardFloat.json";

    using IGUIWindow::IGUIWindow;

    void showReward(const RewardItem& reward, const Window& anchor = {}) const;
    void showDesc(std::string_view descKey, const Window& anchor = {}) const;
    void hide() const { setVisible(false); }

private:
    void onLoad() override;
    void showAbove(const Window& anchor, bool hasReward) const;

    Layout llContent, llBackImage, llLine;
    StaticImage siImage;
    StaticText stCount, stName, stDesc;
};

} // namespace gamelayer::client
