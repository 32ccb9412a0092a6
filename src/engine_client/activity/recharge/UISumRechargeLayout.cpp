/*
 * Fills the recharge window from a tier's row and claims that tier. A "ShowSumRecharge" message
 * picks the layout and the tier, and as a reminder also queues the window a second later, while
 * "SumRechargeLumet" messages bring the player's total. Both lead to updateLumetValue, which sets
 * the total against the threshold and dresses the bar and the button. currentId and currentLumet
 * carry the state between messages and into the button's tap.
 */
#include "engine_client/activity/recharge/UISumRechargeLayout.h"

#include <algorithm>

#include "engine_base/util/NumberUtil.h"
#include "engine_client/Game.h"
#include "engine_client/PacketSender.h"
#include "engine_client/activity/recharge/GUISumRechargeReward.h"
#include "engine_client/event/GameEvents.h"
#include "engine_client/ui/GUIManager.h"
#include "engine_client/util/ClientHelper.h"
#include "engine_client/util/Lang.h"
#include "host/client/PlayerEntity.h"

namespace gamelayer::client {
namespace {

/// A plug-in has this long after the game is ready to set the cells' width or to take their making over.
constexpr Millis cellDelay = 100ms;
constexpr Millis reminderDelay = 1s;
constexpr double initialSpace = 10;
constexpr int initialColumns = 3;

constexpr std::string_view rechargeCaption = "sum.recharge.goto.recharge";
constexpr std::string_view receiveCaption = "sum.recharge.goto.receive";

} // namespace

void UISumRechargeLayout::onLoad() {
    // With the id forgotten, the next onShow fills the new windows even for the tier shown last,
    // which its check for a repeated id would skip.
    currentId.reset();
    currentLumet = 0;
    rewardWidth = defaultRewardWidth;

    constexpr std::string_view owner = "SumRechargeLayout";
    stTitle = requireChild<StaticText>(owner, "Title");
    stHint = requireChild<StaticText>(owner, "Hint");
    mainPicture = {requireChild<StaticImage>(owner, "Main-Image"), requireChild<ActorWindow>(owner, "Main-Actor")};
    siSubImage = requireChild<StaticImage>(owner, "Sub-Image");
    stValue = requireChild<StaticText>(owner, "Recharge-Value");
    pbProgress = requireChild<ProgressBar>(owner, "Recharge-Progress");
    btnRecharge = requireChild<Button>(owner, "Recharge");
    btnRecharge->SetText(game.lang().getString(rechargeCaption));
    onTap(btnRecharge, [this] { onButton(); });

    const Layout llRewards = requireChild<Layout>(owner, "Rewards");
    gvRewards = std::make_unique<IGUIGridView>(game, "SumRechargeLayout-Reward-List", llRewards);
    gvRewards->setConfig(initialSpace, initialSpace, initialColumns);
    for (const char* part : {"Close", "Small-Close"}) onTap(requireChild<Button>(owner, part), [this] { hide(); });
}

void UISumRechargeLayout::registerEvents() {
    registerDataCallBack(
        "ShowSumRecharge",
        [this](Payload& payload) { onShowSumRecharge(tierOf(payload), payload.builder().getBoolParam("Remind")); },
        PayloadForm::KeyValue);
    registerDataCallBack("SumRechargeLumet", [this](Payload& payload) {
        if (const auto total = toNumber(payload.text())) updateLumetValue(*total);
    });
}

void UISumRechargeLayout::onShowSumRecharge(const SumRechargeTier* tier, bool isReminder) {
    if (!tier) {
        // A reminder that still waits would offer the last tier again.
        game.timer().cancel(reminderTimer);
        game.guiManager().removeShowQueue(*this);
        return hide();
    }
    // The layout comes first, since onShow returns early while nothing is loaded. Without the
    // reminder flag the window is only filled, not opened.
    useLayout(tier->LayoutUIName);
    onShow(tier->Id);
    if (isReminder) reminderTimer = after(reminderDelay, [this] { addToShowQueue(); });
}

// A repeated id changes nothing, so the cells on display are not made twice. An id without a tier
// is still remembered, and updateLumetValue and onButton then find no tier to act on.
void UISumRechargeLayout::onShow(const ShowParams& id) {
    if (!isLoad() || !id || id == currentId) return;
    currentId = id;
    const SumRechargeTier* tier = findTier(id);
    if (!tier) return;

    stTitle->SetText(game.lang().getString(tier->TitleLang));
    stHint->SetText(game.lang().getString(tier->HintLang));
    mainPicture.show(tier->LayoutMainImage);
    siSubImage->SetImage(tier->LayoutSubImage);
    gvRewards->clearItems();
    // Cells of an earlier tier may still be due, and would otherwise join this tier's list.
    game.timer().cancel(cellTimer);
    cellTimer = after(cellDelay, [this, tier] { createRewardCells(*tier); });
    updateLumetValue(currentLumet);
}

// Fits as many columns as the width holds, from one up to the number of rewards, and shares the
// leftover width out as gaps. In a list 500 wide and 200 high, ten rewards of width 80 give 6
// columns, (10 + 6 - 1) / 6 = 2 rows, gaps of (500 - 480) / 5 = 4 and cells 100 high. Four rewards
// give 4 columns, one row and gaps of 60.
void UISumRechargeLayout::createRewardCells(const SumRechargeTier& tier) {
    if (!game.gameEvents().SumRechargeCreateItemsEvent.invoke() || tier.Rewards.empty()) return;

    const int count = static_cast<int>(tier.Rewards.size());
    const double width = gvRewards->getWidth();
    const int columns = std::clamp(truncateTo<int>(width / rewardWidth).value_or(count), 1, count);
    const int rows = (count + columns - 1) / columns;
    const double space = columns > 1 ? (width - rewardWidth * columns) / (columns - 1) : 0;
    const double cellHeight = gvRewards->getHeight() / rows;

    gvRewards->setConfig(space, space, columns);
    for (const SumRechargeReward& reward : tier.Rewards) {
        const auto cell = makeWidget<GUISumRechargeReward>(game, tier.RewardUIName);
        cell->setRewardItem(reward);
        cell->setWidth(pixels(rewardWidth));
        cell->setHeight(pixels(cellHeight));
        gvRewards->addItem(cell);
    }
    // The rows share out the full height, so the gaps between them push the last row past the
    // list's edge.
    gvRewards->getRoot()->SetClipChild(false);
}

void UISumRechargeLayout::updateLumetValue(double total) {
    currentLumet = total;
    const SumRechargeTier* tier = findTier(currentId);
    if (!tier) return;

    stValue->SetText(toText(total) + '/' + toText(tier->Lumet));
    // A threshold of zero shows a full bar instead of dividing by zero; 30 of 120 gives 0.25.
    pbProgress->SetProgress(tier->Lumet > 0 ? total / tier->Lumet : 1);
    const bool isReached = total >= tier->Lumet;
    btnRecharge->SetText(game.lang().getString(isReached ? receiveCaption : rechargeCaption));
    setButtonImage(btnRecharge, isReached ? tier->ReceiveImage : tier->RechargeImage);
}

void UISumRechargeLayout::onButton() {
    const SumRechargeTier* tier = findTier(currentId);
    if (!tier) return;
    if (currentLumet < tier->Lumet) return game.clientHelper().onRecharge(ClientHelper::diamondRecharge);
    // The event is raised only when room is short. If it returns false, nothing is claimed and the
    // window stays open; if true, the claim is sent anyway.
    if (!hasRoomFor(*tier) && !game.gameEvents().InventoryNotEnoughEvent.invoke()) return;
    game.packetSender().sendLuaCommonData("SumRechargeReceive");
    hide();
}

bool UISumRechargeLayout::hasRoomFor(const SumRechargeTier& tier) const {
    const auto player = game.facade().getPlayer();
    return player && player->getInventory().getEmptyStackCount() >= std::ssize(tier.Rewards);
}

void UISumRechargeLayout::onHide() {
    taskFinished = true;
    game.log().log("UISumRechargeLayout:onHide taskFinished");
}

} // namespace gamelayer::client
