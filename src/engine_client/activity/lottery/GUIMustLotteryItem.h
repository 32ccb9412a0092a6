#pragma once

#include "engine_base/config/CommonActivityRewardConfig.h"
#include "engine_client/ui/IGUIWindow.h"

namespace gamelayer::client {

class GUIMustLotteryPanel;

/// A cell of the sure-win board.
class GUIMustLotteryItem final : public IGUIWindow {
public:
    GUIMustLotteryItem(ClientGame& clientGame, GUIMustLotteryPanel& panel, const RewardGroupEntry& row)
        : IGUIWindow(clientGame), entry(row), parent(panel) {}

    /// Draws the reward, whose picture is fitted into the cell as large as it is now.
    void onDataChanged() const;
    /// Ticks the box by which the player chooses it for deletion.
    void setSelected(bool chosen) const;
    /// The choice is over, so the box goes in either case.
    void setDelete(bool deleted);
    /// Marks it as won.
    void setGet();
    /// The light of the ring.
    void setEffect(bool lit) const { effect->SetVisible(lit); }

    const RewardGroupEntry& entry;

private:
    void onLoad() override;
    void cover(std::string_view icon, const Vector2& size) const;

    GUIMustLotteryPanel& parent;
    bool isGet = false;
    StaticImage siSelected, siMaskIcon;
    Layout llMask;
    Window effect;
};

} // namespace gamelayer::client
