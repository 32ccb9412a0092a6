/*
 * Builds the three recharge screens and prepares them for the first tier that fits the local
 * player. `init` finds that tier, then makes, subscribes and fills each screen in turn. Without a
 * tier it makes none, and the getters keep returning null.
 */
#include "engine_client/activity/recharge/SumRecharge.h"

#include "engine_client/activity/recharge/UISumRechargeLayout.h"
#include "engine_client/activity/recharge/UISumRechargeMain.h"
#include "engine_client/activity/recharge/UISumRechargeResult.h"
#include "engine_client/data/BasePlayer.h"
#include "engine_client/manager/PlayerManager.h"
#include "engine_client/ui/GUIManager.h"
#include "engine_client/util/FileUtil.h"
#include "host/PrefsApi.h"

namespace gamelayer::client {

SumRecharge::SumRecharge(ClientGame& clientGame) : game(clientGame), tiers(clientGame.fileUtil().getMapPath()) {}

void SumRecharge::init() {
    const SumRechargeTier* first = firstTier();
    if (!first) return;
    game.prefs().putIntPrefs("EnableSumRecharge", 1);

    const auto start = [first](SumRechargeScreen& screen) {
        screen.registerEvents();
        screen.onShow(first->Id);
    };
    icon = makeLayout<UISumRechargeMain>(game, first->MainUIName, game.guiManager().getMainControl(), tiers);
    start(*icon);
    window = makeLayout<UISumRechargeLayout>(game, first->LayoutUIName, {}, tiers);
    start(*window);
    // The icon is made before the window and so gets it afterwards, while the result screen takes
    // it on creation.
    icon->setWindow(window);
    resultWindow = makeLayout<UISumRechargeResult>(game, first->ResultUIName, {}, tiers, window);
    start(*resultWindow);
}

const SumRechargeTier* SumRecharge::firstTier() const {
    if (!tiers.isComplete()) return nullptr;
    const auto player = game.playerManager().getClientPlayer();
    // The choice depends on the player's sex, so there is no tier before a local player exists.
    return player ? tiers.getMinLumetConfig(player->getSex()) : nullptr;
}

} // namespace gamelayer::client
