#pragma once

#include <string_view>

#include "engine_base/event/IScriptEvent.h"

namespace gamelayer {
struct SumRechargeReward;
}

namespace gamelayer::client {

/// The events by which a plug-in follows or changes what the framework's screens do. Where an answer counts, it is
/// the last subscriber's, and true if there is none.
struct GameEvents {
    explicit GameEvents(const LogUtil& logUtil) : log(logUtil) {}

    void unregisterAll() {
        GoAppShopEvent.unregisterAll();
        GoRechargeEvent.unregisterAll();
        GUILayoutHideEvent.unregisterAll();
        SumRechargeShowItemDetailEvent.unregisterAll();
        SumRechargeCreateItemsEvent.unregisterAll();
        SumRechargeResultEvent.unregisterAll();
        InventoryNotEnoughEvent.unregisterAll();
        CommonActivityLayoutHideEvent.unregisterAll();
    }

private:
    const LogUtil& log;

public:
    /// The player lacks the coin of this id and wants more. False keeps the app's shop closed.
    IScriptEvent<int> GoAppShopEvent{log};
    /// The player lacked diamonds, and the app's recharge screen has been opened.
    IScriptEvent<> GoRechargeEvent{log};
    /// The screen of this name was asked to hide, whether or not it was shown.
    IScriptEvent<std::string_view> GUILayoutHideEvent{log};
    /// A recharge reward was tapped; with its row of the reward table.
    IScriptEvent<const SumRechargeReward&> SumRechargeShowItemDetailEvent{log};
    /// The recharge window is about to build its reward cells. False leaves that to the plug-in.
    IScriptEvent<> SumRechargeCreateItemsEvent{log};
    /// The result window is prepared for the recharge tier of this id: after a claim, and once as it is made.
    IScriptEvent<std::string_view> SumRechargeResultEvent{log};
    /// The inventory has no room for a recharge tier's rewards. False keeps the claim from being sent.
    IScriptEvent<> InventoryNotEnoughEvent{log};
    /// The activity window was hidden by force.
    IScriptEvent<> CommonActivityLayoutHideEvent{log};
};

} // namespace gamelayer::client
