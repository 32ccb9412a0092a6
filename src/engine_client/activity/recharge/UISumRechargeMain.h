#pragma once

#include <memory>
#include <utility>

#include "engine_client/activity/recharge/SumRechargeScreen.h"

namespace gamelayer::client {

/// The icon that opens the recharge window. It is shown while the player has a tier to work towards.
class UISumRechargeMain final : public SumRechargeScreen {
public:
    using SumRechargeScreen::SumRechargeScreen;

    void setWindow(std::shared_ptr<IGUILayout> screen) { window = std::move(screen); }
    void registerEvents() override;
    void onShow(const ShowParams& id) override;

private:
    void onLoad() override;
    void onShowSumRecharge(const SumRechargeTier* tier);

    std::shared_ptr<IGUILayout> window;
    Button btnIcon;
    StaticImage siEffect;
};

} // namespace gamelayer::client
