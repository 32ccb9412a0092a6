/*
 * Shows the results of a draw as cells that pop in one after another. `setRewardView` queues the
 * entries, sizes the area for their number and starts a repeating timer, each tick of which takes
 * the front entry and adds its cell. A grand prize stops that timer and hands over to the
 * celebration, which starts it again for what is left in the queue. A second timer gives the
 * buttons back. Closing the pop-up resets cells, texts and listeners for the next showing.
 */
#include "engine_client/activity/reward/GUICommonActivityShowReward.h"

#include <algorithm>

#include "engine_client/activity/reward/GUICommonActivityGrandPrize.h"
#include "engine_client/activity/reward/GUICommonActivityRewardItem.h"
#include "engine_client/activity/reward/RewardLook.h"
#include "engine_client/util/Lang.h"
#include "engine_client/util/SoundUtil.h"

namespace gamelayer::client {
namespace {

using RewardLook::popupCellSize;

constexpr int cellsInOneRow = 6;
constexpr double columnSpace = 22;
constexpr double rowSpace = 28;
constexpr double boxMargin = 20;
constexpr Dim rewardsYAboveTip = pixels(-20);
constexpr Millis popInPeriod = 150ms;

} // namespace

void GUICommonActivityShowReward::Side::set(const Lang& lang, std::string_view key, std::string_view icon,
                                            std::string_view price) const {
    // An empty key hides the whole button, and an empty icon clears the price too. `reset` relies
    // on these defaults to remove what an earlier showing left.
    button->SetVisible(!key.empty());
    stText->SetText(key.empty() ? "" : lang.getString(key));
    siMoneyIcon->SetVisible(!icon.empty());
    siMoneyIcon->SetImage(icon);
    stPrice->SetText(icon.empty() ? "" : price);
}

void GUICommonActivityShowReward::Side::center() const {
    button->SetHorizontalAlignment(HorizontalAlignment::Center);
    button->SetXPosition({});
}

void GUICommonActivityShowReward::onLoad() {
    llRewardBox = getChildWindow<Layout>(childName("Reward-Box"));
    llRewards = getChildWindow<Layout>(childName("Rewards"));
    stTitle = getChildWindow<StaticText>(childName("Title"));
    stBottomTip = getChildWindow<StaticText>(childName("Bottom-Tip"));
    loadSide(left, "Left");
    loadSide(right, "Right");
}

void GUICommonActivityShowReward::loadSide(Side& side, const std::string& part) {
    side.button = getChildWindow<Button>(childName(part));
    side.stText = getChildWindow<StaticText>(childName(part + "-Text"));
    side.siMoneyIcon = getChildWindow<StaticImage>(childName(part + "-Money-Icon"));
    side.stPrice = getChildWindow<StaticText>(childName(part + "-Price"));
    // Read before `arrange` can move the button, since `arrange` later puts it back to this
    // position.
    side.buttonPos = side.button->GetXPosition();
    // `side` is captured by reference, which holds because `onLoad` passes only the members `left`
    // and `right`.
    onTap(side.button, [this, &side] {
        // A copy, since the listener may reset the pop-up.
        const Callback<> listener = side.clickListener;
        // A listener that returns true keeps the pop-up open; on false, or without a listener, the
        // tap closes it.
        if (!listener || !listener()) hide(true);
        game.soundUtil().playSound(SoundType::ClosePanel);
    });
}

void GUICommonActivityShowReward::hide(bool force) {
    if (!force || !isShow()) return;
    root->SetVisible(false);
    reset();
}

void GUICommonActivityShowReward::reset() {
    left.clickListener = right.clickListener = {};
    // The list is emptied before the first cell is destroyed. `addCell` derives positions from its
    // length, so the next showing starts again at the top left.
    for (const auto& cell : std::exchange(items, {})) cell->destroy();
    llRewards->CleanupChildren();
    game.timer().cancel(showRewardKey);
    stTitle->SetText(game.lang().getString("common.activity.showReward.title"));
    stBottomTip->SetVisible(false);
    left.set(game.lang(), "common.activity.tip.tryAgain");
    right.set(game.lang(), "common.activity.sure");
}

void GUICommonActivityShowReward::arrange() const {
    const bool hasBoth = left.button->IsVisible() && right.button->IsVisible();
    for (const Side* side : {&left, &right}) {
        // A button that stands alone gets offset zero; two buttons return to their places from the
        // layout.
        if (side->button->IsVisible()) side->button->SetXPosition(hasBoth ? side->buttonPos : Dim{});
    }
    llRewards->SetYPosition(stBottomTip->IsVisible() ? rewardsYAboveTip : Dim{});
}

void GUICommonActivityShowReward::setRewardView(const std::vector<ResultEntry>& results) {
    // The callback of an earlier celebration would call `startPopIn` on the new queue, so it goes
    // first.
    grandPrize->removeCallBack();
    remaining.assign(results.begin(), results.end());
    total = static_cast<int>(results.size());
    // Without entries the width would come out negative: no cells, less one gap, is -22 pixels.
    if (total > 0) sizeRewardArea();

    setButtonsTouchable(false);
    game.timer().cancel(btnKey);
    // Ten results keep the buttons dead for 1500 ms, counted from here; a celebration in between
    // does not prolong it.
    btnKey = after(popInPeriod * total, [this] { setButtonsTouchable(true); });
    startPopIn();
}

int GUICommonActivityShowReward::columns() const {
    // Up to six entries share one row. More are split in two, the first row taking the odd one:
    // seven stand as four and three.
    return total > cellsInOneRow ? (total + 1) / 2 : cellsInOneRow;
}

void GUICommonActivityShowReward::sizeRewardArea() const {
    const int inFirstRow = std::min(columns(), total);
    // Rounded up: seven entries in four columns give (7 + 3) / 4 = 2 rows, and a height of 84 * 2
    // + 28 = 196 pixels.
    const int rows = (total + columns() - 1) / columns();
    const double free = llRewardBox->GetPixelSize().x - columnSpace * (total - 1);
    const double pitch = std::min(popupCellSize, free / inFirstRow) + columnSpace;
    llRewards->SetArea({}, {}, pixels(pitch * inFirstRow - columnSpace),
                       pixels(popupCellSize * rows + rowSpace * (rows - 1)));
}

void GUICommonActivityShowReward::setButtonsTouchable(bool touchable) const {
    left.button->SetTouchable(touchable);
    right.button->SetTouchable(touchable);
}

void GUICommonActivityShowReward::startPopIn() {
    if (total == 1) return popInNext();
    game.timer().cancel(showRewardKey);
    // The timer runs for what is still queued, not for `total`, because a celebration can restart
    // it midway.
    showRewardKey = every(
        popInPeriod, [this] { popInNext(); }, static_cast<int>(remaining.size()));
}

void GUICommonActivityShowReward::popInNext() {
    // Reached with an empty queue when the celebration of a single result ends and calls
    // `startPopIn`.
    if (remaining.empty()) return;
    const ResultEntry entry = std::move(remaining.front());
    remaining.pop_front();
    if (entry.extra) return addCell().setLuckyValue(*entry.extra);

    const RewardItem* reward = rewards.getRewardById(entry.rewardId);
    // An id without a row uses up its turn but adds no cell. It leaves no gap, since positions
    // follow the cells added.
    if (!reward) return;
    if (entry.isGrandPrize) celebrate(*reward);
    GUICommonActivityRewardItem& cell = addCell();
    cell.setLotteryResult(*reward);
    cell.SetEffectMask(RewardLook::popupEffectMask);
}

/// The other rewards wait until the player has closed the celebration. If there are none, it is all that he sees.
void GUICommonActivityShowReward::celebrate(const RewardItem& reward) {
    game.timer().cancel(showRewardKey);
    grandPrize->init(reward, whileAlive([this] { startPopIn(); }));
    // Hiding waits a frame because `popInNext` still adds the prize's cell after this returns, and
    // `reset` must come after that.
    if (total == 1) showRewardKey = nextFrame([this] { hide(true); });
}

GUICommonActivityRewardItem& GUICommonActivityShowReward::addCell() {
    // The size is that at which all would fit one row, also where they stand in two.
    const double free = llRewardBox->GetPixelSize().x - columnSpace * (total - 1) - boxMargin;
    // For ten results in a box 600 pixels wide, 600 - 198 - 20 leaves 382, so each cell gets 38.2;
    // few results stop at 84.
    const double size = std::min(popupCellSize, free / total);
    // The cells present give the next place: with four columns and five cells, the sixth goes to
    // column 1 of row 1, both counted from 0.
    const int column = static_cast<int>(items.size()) % columns();
    const int row = static_cast<int>(items.size()) / columns();

    const auto& cell =
        items.emplace_back(makeChild<GUICommonActivityRewardItem>(GUICommonActivityRewardItem::layoutFile));
    cell->setArea(pixels(column * (size + columnSpace)), pixels(row * (size + rowSpace)), pixels(size), pixels(size));
    llRewards->AddChildWindow(cell->getRoot());
    return *cell;
}

} // namespace gamelayer::client
