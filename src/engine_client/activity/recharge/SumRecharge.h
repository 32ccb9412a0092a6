#pragma once

#include <memory>

#include "engine_base/config/SumRechargeConfig.h"

namespace gamelayer::client {

class ClientGame;
class UISumRechargeLayout;
class UISumRechargeMain;
class UISumRechargeResult;

/// One game's cumulative recharge: the map's tiers and the three screens. The player's place in the chain and his
/// total are the server's; the screens only follow its messages.
class SumRecharge {
public:
    /// Reads the tables; a broken one throws a `DataError`.
    explicit SumRecharge(ClientGame& clientGame);
    SumRecharge(const SumRecharge&) = delete;
    SumRecharge& operator=(const SumRecharge&) = delete;

    /// Makes the screens, hidden, if the map has both tables and a tier fits the local player. They refer to this
    /// object even if it then fails.
    void init();

    const SumRechargeConfig& getConfig() const { return tiers; }
    // Null where `init` made none.
    UISumRechargeMain* getIcon() const { return icon.get(); }
    UISumRechargeLayout* getWindow() const { return window.get(); }
    UISumRechargeResult* getResultWindow() const { return resultWindow.get(); }

private:
    const SumRechargeTier* firstTier() const;

    ClientGame& game;
    const SumRechargeConfig tiers;
    std::shared_ptr<UISumRechargeMain> icon;
    std::shared_ptr<UISumRechargeLayout> window;
    std::shared_ptr<UISumRechargeResult> resultWindow;
};

} // namespace gamelayer::client
