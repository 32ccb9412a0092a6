#pragma once

#include <string>

#include "engine_base/config/SumRechargeConfig.h"
#include "engine_client/ui/IGUILayout.h"

namespace gamelayer::client {

/// A screen of the cumulative recharge. Each tier names the layout file to use, and `onShow` with a tier's id prepares
/// the screen for it, whether or not it is visible.
class SumRechargeScreen : public IGUILayout {
public:
    SumRechargeScreen(ClientGame& clientGame, const SumRechargeConfig& tierTable)
        : IGUILayout(clientGame), tiers(tierTable) {}

    /// Subscribes to the server's messages. Call it once: the subscriptions outlast a `reload`.
    virtual void registerEvents() = 0;

protected:
    /// Null without an id, and for one that names no tier.
    const SumRechargeTier* findTier(const ShowParams& id) const { return id ? tiers.getSumRecharge(*id) : nullptr; }
    /// The tier that a message of the server names. Null once the chain is over.
    const SumRechargeTier* tierOf(Payload& payload) const { return findTier(payload.builder().getParam("Id")); }
    void useLayout(const std::string& layoutFile) {
        if (layoutFile != name) reload(layoutFile);
    }

private:
    const SumRechargeConfig& tiers;
};

} // namespace gamelayer::client
