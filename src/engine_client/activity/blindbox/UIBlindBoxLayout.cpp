/*
 * Runs the blind-box window from the start of a sale to its end. initBoxList builds the cards from
 * the entries it is given, a timer redraws the clock and the limits each second, and the result
 * packet brings new counts and the reward popup. Cards and results meet through rows of the same
 * box table. The sale data is held by reference and read afresh at each tick, so its owner must
 * keep it alive as long as the window.
 */
#include "engine_client/activity/blindbox/UIBlindBoxLayout.h"

#include <algorithm>

#include "engine_client/activity/ActivityServices.h"
#include "engine_client/activity/RemainingTime.h"
#include "engine_client/activity/blindbox/GUIBlindBoxItem.h"
#include "engine_client/activity/blindbox/UIBlindBoxRewardList.h"
#include "engine_client/activity/window/UICommonActivityTextDialog.h"
#include "engine_client/ui/GUIManager.h"

namespace gamelayer::client {
namespace {

/// The size for which the content is drawn.
constexpr Vector2 designSize{1199, 692};
constexpr int boxColumns = 3;

double worthOf(const std::vector<ResultEntry>& results, const CommonActivityRewardConfig& rewards) {
    double worth = 0;
    for (const ResultEntry& result : results) {
        // A reward that is not in the table, or has no price, adds nothing.
        if (const RewardItem* reward = rewards.getRewardById(result.rewardId)) worth += reward->price.value_or(0);
    }
    return worth;
}

} // namespace

void UIBlindBoxLayout::onLoad() {
    fitContent();
    for (const char* part : {"Back-Close", "Close"}) onTap(getChildWindow(childName(part)), [this] { hide(true); });
    getChildWindow(childName("Title"))->SetText(game.lang().getString("blind.box.title"));
    getChildWindow(childName("Hint"))->SetText(game.lang().getString("blind.box.bottom.hint"));
    onTap(getChildWindow(childName("Help")),
          [this] { services.popups.textDialog().showText("blind.box.help.title", "blind.box.help.content"); });
    stTime = getChildWindow<StaticText>(childName("Time"));
    // Layout files spell it so.
    llBoxes = getChildWindow<Layout>(childName("Boxs"));

    registerJsonCallBack("BlindBoxOpenResult", [this](const Value& result) { onBlindBoxOpenResult(result); });
    every(1s, [this] { onSecondTick(); });
    after(ActivityPopups::creationDelay, [this] { requireRewardList(); });
}

void UIBlindBoxLayout::fitContent() const {
    const Window content = getChildWindow(childName("Content"));
    const Vector2 room = root->GetPixelSize();
    // At least the drawn height, but no more than the room. Content 600 high in a room of 1280 by
    // 720 becomes 692 high and 1199 wide, while a room of 1000 by 500 gives 500 and about 866.
    const double height = std::min(std::max(content->GetPixelSize().y, designSize.y), room.y);
    content->SetHeight(pixels(height));
    content->SetWidth(pixels(std::min(height / designSize.y * designSize.x, room.x)));
}

/// The list is made after this window has been put on top, so that it lies above it.
UIBlindBoxRewardList& UIBlindBoxLayout::requireRewardList() {
    // Reached from the delayed timer and from a tap on a card; whichever comes first makes the
    // list.
    if (!rewardList) {
        rewardList = makeLayout<UIBlindBoxRewardList>(game, "BlindBoxRewardList.json", {}, services);
        rewardList->setAlwaysOnTop(true);
    }
    return *rewardList;
}

void UIBlindBoxLayout::initBoxList(const std::vector<BlindBoxEntry>& boxes) {
    entryButton->show();
    clearBoxList();
    if (!llBoxes) return;

    const double columnWidth = llBoxes->GetPixelSize().x / boxColumns;
    const auto showList = [this](int boxId) { requireRewardList().showBlindBoxRewards(boxId); };
    for (std::size_t column = 0; column < boxes.size(); ++column) {
        const BlindBoxEntry& entry = boxes[column];
        const BlindBox* box = services.tables.blindBoxes.getBlindBoxById(entry.boxId);
        if (!box) continue;
        const auto card = makeChild<GUIBlindBoxItem>("BlindBoxItem.json", *box, sale, services.reports, showList);
        // The place follows the entry, not the number of cards made: with columns 300 wide, the
        // third entry stands at 600 even if the second had no box in the table.
        card->setArea(pixels(static_cast<double>(column) * columnWidth), {}, pixels(columnWidth), relative(1));
        card->openTimes = entry.openTimes;
        card->dayOpenTimes = entry.dayOpenTimes;
        llBoxes->AddChildWindow(card->getRoot());
        items.push_back(card);
    }
}

void UIBlindBoxLayout::clearBoxList() {
    // The member is emptied before the first card is destroyed, so items never holds a destroyed
    // card.
    for (const auto& card : std::exchange(items, {})) card->destroy();
    llBoxes->CleanupChildren();
}

void UIBlindBoxLayout::onSecondTick() const {
    if (!isShow()) return;
    // A negative time leaves the text as it was.
    if (sale.lastTime >= 0) stTime->SetText(remainingTimeText(game.lang(), sale.lastTime));
    for (const auto& card : items) card->updateTimeOrTimes();
}

void UIBlindBoxLayout::resetBoxTimes() {
    for (const auto& card : items) card->dayOpenTimes = 0;
}

void UIBlindBoxLayout::onBlindBoxOpenResult(const Value& result) {
    const BlindBox* box = services.tables.blindBoxes.getBlindBoxById(asInteger(member(result, "boxId")));
    if (!box) return;
    // Needs no card: the rewards are shown even if the box is no longer among the items.
    showRewards(*box, member(result, "results"));
    for (const auto& card : items) {
        // Addresses can be compared because the card was made from a row of this same table.
        if (&card->box != box) continue;
        // A number missing from the answer keeps the old count.
        card->openTimes = asInteger(member(result, "openTimes")).value_or(card->openTimes);
        card->dayOpenTimes = asInteger(member(result, "dayOpenTimes")).value_or(card->dayOpenTimes);
        card->updateTimeOrTimes();
    }
}

void UIBlindBoxLayout::showRewards(const BlindBox& box, const Value& results) {
    const std::vector<ResultEntry> won = ResultEntry::listOf(results);
    const double worth = worthOf(won, services.tables.rewards);
    Random random = game.client().forkRandom();
    const double percent = services.tables.blindBoxRewards.getRewardPercentByWorth(box.worthGroupId, worth, random);
    services.popups.showReward()
        .builder()
        .setBottomTip(game.lang().format("blind.box.reward.tip", worth, toText(percent) + '%'))
        .setRewardView(won)
        .setHideLeftButton()
        .setRightButton("common.activity.sure")
        .show();
}

void UIBlindBoxLayout::onBlindBoxEnd() {
    // Must come before hide, after which the window no longer counts as shown and the player would
    // get no notice.
    if (isShow()) services.popups.showEndNotice();
    clearBoxList();
    game.guiManager().removeShowQueue(*this);
    entryButton->hide();
    hide(true);
    if (rewardList) rewardList->hide();
    services.popups.textDialog().hide();
}

void UIBlindBoxLayout::hide(bool force) {
    if (force) IGUILayout::hide(force);
}

} // namespace gamelayer::client
