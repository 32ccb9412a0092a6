/*
 * Handles what a lottery panel needs around its draws: the tooltip, the first showing, the red
 * point for chests and the lock on the draw buttons. buy checks the money, locks the buttons and
 * sends the request; a call of setDrawable(true), or else the timer, unlocks them.
 */
#include "engine_client/activity/lottery/GUILotteryPanel.h"

#include <algorithm>

#include "engine_client/PacketSender.h"
#include "engine_client/event/GameEvents.h"
#include "engine_client/util/PayHelper.h"

namespace gamelayer::client {
void GUILotteryPanel::onChildLoad() {
    onLotteryLoad();
    wFloatReward = makeChild<GUICommonActivityRewardFloat>(GUICommonActivityRewardFloat::layoutFile);
    root->AddChildWindow(wFloatReward->getRoot());
    registerDataCallBack("TipNeedBackPack", [this](Payload&) { onNeedBackPack(); });
    registerEvent(game.gameEvents().CommonActivityLayoutHideEvent, [this] { wFloatReward->hide(); });
}

void GUILotteryPanel::onShow() {
    wFloatReward->hide();
    if (!std::exchange(isInit, true)) onFirstShow();
}

bool GUILotteryPanel::isNeedRedPoint() const {
    const ActivityChestGroup* group = chestGroup();
    return group && std::ranges::any_of(group->chests, [this](const ActivityChest& chest) {
               return activity->stateOf(chest) == ChestState::Openable;
           });
}

bool GUILotteryPanel::buy(int moneyType, double price, std::string_view key, const Object& request) {
    bool canPay = false;
    // canPay is a local taken by reference, so this relies on checkMoney calling back before it
    // returns.
    game.payHelper().checkMoney(moneyType, price, [&](bool isEnough) { canPay = isEnough; });
    if (!canPay) return false;

    // Comes before the new timer is made, because setDrawable cancels the one in lotteryTimer.
    setDrawable(false);
    lotteryTimer = after(LuckyLotteryAnswers::answerTimeout, [this] { setDrawable(true); });
    addTimer(lotteryTimer);
    game.packetSender().sendLuaCommonData(key, toJson(request));
    return true;
}

void GUILotteryPanel::setDrawable(bool isDrawable) {
    game.timer().cancel(lotteryTimer);
    for (const Button& button : drawButtons) button->SetTouchable(isDrawable);
}

} // namespace gamelayer::client
