#pragma once

#include <functional>

#include "engine_client/ui/IGUILayout.h"

namespace gamelayer {
struct RewardItem;
}

namespace gamelayer::client {

/// Celebrates one grand prize. The player cannot close it at once.
class GUICommonActivityGrandPrize final : public IGUILayout {
public:
    using IGUILayout::IGUILayout;

    /// Opens it, ahead of all queued screens. The continuation runs when the player closes it.
    void init(const RewardItem& reward, std::function<void()> continuation);
    void removeCallBack() { fun = nullptr; }
    void onShow(const ShowParams& params) override;

private:
    void onLoad() override;
    void onClick();
    void setCanClose(bool can);

    Button btnSure;
    std::function<void()> fun;
    bool canClose = false;
    TimerKey lockTimer;
};

} // namespace gamelayer::client
