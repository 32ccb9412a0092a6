/*
 * Shows one prize and holds it open for 1.7 seconds before a tap on the button or anywhere on the
 * root may close it. init fills in the prize, stores the continuation and opens the screen; onShow
 * starts the lock, and onClick closes the screen and runs the continuation.
 */
#include "engine_client/activity/reward/GUICommonActivityGrandPrize.h"

#include "engine_base/config/CommonActivityRewardConfig.h"
#include "engine_client/util/Lang.h"

namespace gamelayer::client {
namespace {

constexpr Millis lockTime = 1700ms;
constexpr Dim sureButtonY = pixels(460);
constexpr int headOfQueue = 1;

} // namespace

void GUICommonActivityGrandPrize::onLoad() {
    btnSure = getChildWindow<Button>(childName("sure"));
    btnSure->SetText(game.lang().getString("common.activity.sure"));
    onTap(btnSure, [this] { onClick(); });
    onTap(root, [this] { onClick(); });
}

void GUICommonActivityGrandPrize::init(const RewardItem& reward, std::function<void()> continuation) {
    getChildWindow(childName("item_name"))->SetText(game.lang().getString(reward.name));
    getChildWindow<StaticImage>(childName("item"))->SetImage(reward.image);
    getChildWindow(childName("tip"))->SetText("");
    getChildWindow(childName("ribbon_text"))->SetText(game.lang().getString("common.activity.tip.completed"));
    btnSure->SetYPosition(sureButtonY);
    fun = std::move(continuation);
    addToShowQueue(headOfQueue);
    show();
}

void GUICommonActivityGrandPrize::onShow(const ShowParams& /*params*/) {
    getChildWindow<StaticImage>(childName("effect2"))->SetEffectName("g1008_treasure_02.effect");
    getChildWindow<StaticImage>(childName("effect3"))->SetEffectName("g1008_treasure_03.effect");
    setCanClose(false);
    // A timer left from an earlier showing would end the new lock too soon.
    game.timer().cancel(lockTimer);
    lockTimer = after(lockTime, [this] { setCanClose(true); });
}

void GUICommonActivityGrandPrize::setCanClose(bool can) {
    canClose = can;
    btnSure->SetTouchable(can);
}

void GUICommonActivityGrandPrize::onClick() {
    if (!canClose) return;
    hide();
    // The stored function is emptied before the call, so it runs once, and a continuation that
    // calls init for the next prize does not lose the one it sets there.
    if (const auto continuation = std::exchange(fun, nullptr)) continuation();
}

} // namespace gamelayer::client
