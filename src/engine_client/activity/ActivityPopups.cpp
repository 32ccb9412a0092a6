/*
 * Makes the help dialog, the grand prize layout and the layouts of both reward pop-ups together,
 * either when the constructor's timer fires or at the first call of an accessor. Each accessor
 * runs `create` before it returns its object. Notices go through `rewardPreview`, so a message
 * about the backpack can also be what triggers the creation.
 */
#include "engine_client/activity/ActivityPopups.h"

#include "engine_client/activity/reward/GUICommonActivityGrandPrize.h"
#include "engine_client/activity/window/UICommonActivityTextDialog.h"
#include "engine_client/util/Lang.h"

namespace gamelayer::client {

ActivityPopups::ActivityPopups(ClientGame& clientGame, const CommonActivityRewardConfig& rewardTable)
    : EventObservable(clientGame), result(clientGame, rewardTable), preview(clientGame, rewardTable) {
    game.timer().schedule([this] { create(); }, creationDelay);
    registerDataCallBack("TipNeedBackPack", [this](Payload&) { showNotice("common.activity.tip.needBackPack"); });
}

void ActivityPopups::create() {
    // The help dialog doubles as the mark that everything has been made, so the timer finds
    // nothing left to do after an early call.
    if (helpDialog) return;
    helpDialog = makeLayout<UICommonActivityTextDialog>(game, "CommonActivityTextDialog.json");
    const auto grandPrize = makeLayout<GUICommonActivityGrandPrize>(game, "CommonActivityGrandPrize.json");
    result.initCommonActivityShowReward(grandPrize);
    preview.initCommonActivityRewardPreview();

    // Each lies above those before it.
    helpDialog->setAlwaysOnTop(true);
    result.setAlwaysOnTop(true);
    preview.setAlwaysOnTop(true);
    grandPrize->setAlwaysOnTop(true);
}

UICommonActivityTextDialog& ActivityPopups::textDialog() {
    create();
    return *helpDialog;
}

CommonActivityRewardPreview& ActivityPopups::rewardPreview() {
    create();
    return preview;
}

CommonActivityShowReward& ActivityPopups::showReward() {
    create();
    return result;
}

void ActivityPopups::showNotice(std::string_view key) {
    rewardPreview().builder().setTitleText("common.activity.tip.title").setCenterTip(game.lang().getString(key)).show();
}

} // namespace gamelayer::client
