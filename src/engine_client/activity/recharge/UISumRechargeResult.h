/*
 * Declares the screen that closes the recharge window and shows the picture of the tier just
 * granted.
 */
#pragma once

#include <memory>
#include <utility>

#include "engine_client/activity/recharge/SumRechargeScreen.h"
#include "engine_client/activity/recharge/TierPicture.h"

namespace gamelayer::client {

/// Takes the recharge window's place when the server has granted a tier.
class UISumRechargeResult final : public SumRechargeScreen {
public:
    UISumRechargeResult(ClientGame& clientGame, const SumRechargeConfig& tierTable,
                        std::shared_ptr<IGUILayout> rechargeWindow)
        : SumRechargeScreen(clientGame, tierTable), window(std::move(rechargeWindow)) {}

    void registerEvents() override;
    void onShow(const ShowParams& id) override;

private:
    void onLoad() override;
    void onSumRechargeResult(const SumRechargeTier* tier);

    // Fixed at construction and used by onShow without a check, so the constructor must be given a
    // real screen.
    const std::shared_ptr<IGUILayout> window;
    TierPicture picture;
};

} // namespace gamelayer::client
