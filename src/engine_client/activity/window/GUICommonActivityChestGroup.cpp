/*
 * Builds the column of milestone chests and keeps it in step with the activity's record. Two
 * server messages change that record here, one by adding an opened chest, the other by replacing
 * the opened chests and the draw count; both redraw at once. `onTick` compares the draw count with
 * the one last drawn and so catches changes made elsewhere. A redraw ends by calling the handler
 * that the owner passed in.
 */
#include "engine_client/activity/window/GUICommonActivityChestGroup.h"

#include <algorithm>

#include "engine_client/activity/ActivityServices.h"
#include "engine_client/activity/window/GUICommonActivityChest.h"
#include "engine_client/util/Lang.h"

namespace gamelayer::client {
namespace {

/// Above the panel's other windows.
constexpr int level = 51;
constexpr double chestHeight = 92;
constexpr double headHeight = 78;
constexpr Dim listY = pixels(4);
/// The column stands above the middle by this part of the height that it leaves free.
constexpr double liftDivisor = 20;
constexpr const char* countColor = "▢FFFFED7C";

} // namespace

void GUICommonActivityChestGroup::onLoad() {
    root->SetLevel(level);
    root->SetVerticalAlignment(VerticalAlignment::Center);
    root->SetHorizontalAlignment(HorizontalAlignment::Right);
    root->SetBackImage(group.background);
    getChildWindowByName(childName("Title"))->SetText(game.lang().getString("common.activity.chest.reward"));
    stTimes = getChildWindowByName<StaticText>(childName("Times"));

    lvChests = std::make_unique<IGUIListView>(game, childName("Chests-List-" + toText(getWindowId())),
                                              getChildWindowByName(childName("Chests")));
    lvChests->getRoot()->SetClipChild(false);
    lvChests->getRoot()->SetYPosition(listY);
    // The chests keep references to these rows, so the group must outlive the column.
    for (const ActivityChest& chest : group.chests) {
        lvChests->addItem(makeChild<GUICommonActivityChest>("CommonActivityChest.json", services, activity, chest));
    }

    registerJsonCallBack("CommonActivityOpenChestResult", [this](const Value& result) { onOpenChestResult(result); });
    registerJsonCallBack("CommonActivityRefreshChest", [this](const Value& refresh) { onRefreshChest(refresh); });
}

void GUICommonActivityChestGroup::placeIn(const Window& panel) const {
    const double panelHeight = panel->GetPixelSize().y;
    // Two chests need 2 * 92 + 78 = 262 pixels; a long column is cut to the panel's height.
    const double height = std::min(static_cast<double>(group.chests.size()) * chestHeight + headHeight, panelHeight);
    setHeight(pixels(height));
    panel->AddChildWindow(root);
    // The root is centred vertically, so a negative offset lifts it: 262 pixels in a panel of 600
    // rise by 338 / 20 = 16.9, and a full column by nothing.
    root->SetYPosition(pixels(-(panelHeight - height) / liftDivisor));
}

void GUICommonActivityChestGroup::onTick() {
    const int draws = activity->record.lotteryTimes;
    stTimes->SetText(game.lang().format("common.activity.times", countColor + toText(draws)));
    // The stored count starts empty, which differs from any number, so the first tick draws the
    // chests.
    if (draws != updateLotteryTimes) updateChests();
}

void GUICommonActivityChestGroup::updateChests() {
    // Before loading there is no list to walk, and the stored count stays as it was.
    if (!isLoad()) return;
    for (const auto& chest : lvChests->getItems<GUICommonActivityChest>()) chest->updateChest();
    updateLotteryTimes = activity->record.lotteryTimes;
    updateHandler();
}

void GUICommonActivityChestGroup::onOpenChestResult(const Value& result) {
    const auto chestId = asInteger(member(result, "chestId"));
    if (!activity->isNamedIn(result) || !chestId) return;
    // The opened chests are one comma-separated text: "3" becomes "3,7".
    activity->record.getChest += "," + toText(*chestId);
    updateChests();

    // Looked up after the redraw, so a chest id without a row costs only the pop-up.
    const ActivityChest* chest = services.tables.chests.getChestById(chestId);
    if (!chest) return;
    services.popups.showReward().builder().setRewardGroup(chest->rewardGroupId).setHideLeftButton().show();
}

void GUICommonActivityChestGroup::onRefreshChest(const Value& refresh) {
    if (!activity->isNamedIn(refresh)) return;
    ++activity->chestCycle;
    // A field that the message lacks becomes empty or zero; the old value is not kept.
    activity->record.getChest = asText(member(refresh, "getChest")).value_or("");
    activity->record.lotteryTimes = asInteger(member(refresh, "lotteryTimes")).value_or(0);
    updateChests();
}

} // namespace gamelayer::client
