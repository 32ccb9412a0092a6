/*
 * Runs a lottery in two phases on a ring of reward cells: the player gives up two rewards, then
 * buys draws that each win one of the rest. The phase is not stored but worked out from the
 * deleted and won `groupSeq`s in the activity's record. Taps send requests, and the answers change
 * that record, from which the cells are marked. A draw enters the record as soon as its answer
 * comes, while its cell is marked and its reward shown only after the light has run.
 */
#include "engine_client/activity/lottery/GUIMustLotteryPanel.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine_base/util/StringUtil.h"
#include "engine_client/PacketSender.h"
#include "engine_client/activity/lottery/GUIMustLotteryItem.h"
#include "engine_client/activity/lottery/RingLight.h"
#include "engine_client/activity/window/UICommonActivityLayout.h"
#include "engine_client/activity/window/UICommonActivityTextDialog.h"
#include "engine_client/util/Lang.h"

namespace gamelayer::client {
namespace {

struct Place {
    int column, row;
};

constexpr int boardColumns = 4;
constexpr int rows = 3;
constexpr double gap = 8;
// The border of the board, whose two inner places, {1, 1} and {2, 1}, stay free for the middle
// area. A reward's index in its group picks its place, so index 4 stands at {3, 1}.
constexpr std::array<Place, 10> ring{{{0, 0}, {1, 0}, {2, 0}, {3, 0}, {3, 1}, {3, 2}, {2, 2}, {1, 2}, {0, 2}, {0, 1}}};

constexpr int deletionCount = 2;
constexpr Millis revealDelay = 1s;

// The pixels that a price line takes beside its texts.
constexpr double onePriceSpace = 5;
constexpr double twoPricesSpace = 13;

/// Rounded down. Multiplying first keeps a whole percentage exact.
double savedPercent(const MustLotteryPrice& step) {
    // A price of 30 cut to 20 gives 1000 / 30, so 33 percent. The test for a positive price keeps
    // a free step from dividing by zero.
    return step.price > 0 ? std::floor((step.price - step.discountPrice) * 100 / step.price) : 0;
}

} // namespace

void GUIMustLotteryPanel::onLotteryLoad() {
    lotteryArea = part("Lottery-Panel");
    deleteArea = part("Delete-Panel");
    usedUpHint = part("Center-Hint");
    drawButtons = {part<Button>("Lottery")};

    updateDeleteHint();
    setText("Lottery", "common.activity.lottery");
    setText("Delete", "common.activity.delete");
    setText("Center-Hint", "must.lottery.center.hint");
    // Without cells there is no phase to work out yet, so the deletion stands in until
    // `showRecord` picks the right area.
    showCenterWindow(deleteArea);

    onTap(part("Help"),
          [this] { services.popups.textDialog().showText("must.lottery.info.title", "must.lottery.info.text"); });
    onTap(part("Delete"), [this] { tryClickDelete(); });
    onTap(part("Lottery"), [this] { tryClickLottery(); });
    registerJsonCallBack("MustLotteryDelete", [this](const Value& echo) { onMustLotteryDelete(echo); });
    registerJsonCallBack("MustLotteryResult", [this](const Value& result) { onMustLotteryResult(result); });
}

void GUIMustLotteryPanel::onFirstShow() {
    const RewardGroup* group = services.tables.rewards.getRewardGroupById(activity->config.rewardGroupId);
    // `hasBoard` then stays false, and later changes of the record draw nothing.
    if (!group) return;
    buildBoard(*group);
    showRecord();
}

void GUIMustLotteryPanel::onRecordChanged() {
    if (hasBoard) showRecord();
}

void GUIMustLotteryPanel::buildBoard(const RewardGroup& group) {
    hasBoard = true;
    const Window board = part("Rewards");
    // A board 424 pixels wide has three gaps of 8, which leaves 100 for each cell; column 2 then
    // starts at 2 * 108 = 216.
    const double width = (board->GetPixelSize().x - (boardColumns - 1) * gap) / boardColumns;
    const double height = (board->GetPixelSize().y - (rows - 1) * gap) / rows;
    // Entries beyond the tenth get no cell, and a shorter group leaves the last places of the ring
    // empty.
    for (std::size_t index = 0; index < std::min(group.size(), ring.size()); ++index) {
        const auto& item =
            items.emplace_back(makeChild<GUIMustLotteryItem>("MustLotteryItem.json", *this, group[index]));
        const auto [column, row] = ring[index];
        item->setArea(pixels(column * (width + gap)), pixels(row * (height + gap)), pixels(width), pixels(height));
        board->AddChildWindow(item->getRoot());
        // Must follow `setArea`, because the picture is fitted to the size that the cell has at
        // this moment.
        item->onDataChanged();
    }
    // Two cells and the gap between them, which is 208 pixels for cells of 100.
    part("Center")->SetArea({}, {}, pixels(2 * width + gap), pixels(height));
}

void GUIMustLotteryPanel::showRecord() {
    markWonItems();
    showDeletion();
    // Comes last, since it may have to replace the lottery area that `showDeletion` has just put
    // in the middle with the hint that nothing is left.
    showNextDraw();
}

void GUIMustLotteryPanel::clickItem(const GUIMustLotteryItem& item) const {
    wFloatReward->showReward(item.entry.reward, item.getRoot());
    services.reports.reportMustLotteryItemClick(item.entry.reward.rewardId);
}

void GUIMustLotteryPanel::selectItem(const GUIMustLotteryItem& item) {
    if (isDeleteFinished() || item.entry.isGrandPrize) return;
    // One call both tests and undoes the choice, so no cell is in the list twice. The limit
    // concerns new choices only: with two chosen, a third cell gets the tip, while a tap on one of
    // the two frees its place.
    const bool wasChosen = std::erase(deletes, &item) > 0;
    if (!wasChosen) {
        if (std::ssize(deletes) >= deletionCount) return window.showTip("must.lottery.delete.full");
        deletes.push_back(&item);
    }
    item.setSelected(!wasChosen);
    updateDeleteHint();
}

void GUIMustLotteryPanel::updateDeleteHint() const {
    part("Delete-Hint")->SetText(game.lang().format("must.lottery.delete.hint", deletes.size()));
}

void GUIMustLotteryPanel::tryClickDelete() {
    if (activity->hasEnded()) return;
    // The record already holds the deletion, so nothing is sent again and the view moves on to the
    // draws.
    if (isDeleteFinished()) return showCenterWindow(lotteryArea);
    if (std::ssize(deletes) < deletionCount) return window.showTip("must.lottery.delete.less");

    // The server is told the `groupSeq`s, joined as in "3,7"; the reward ids only serve the
    // preview.
    std::vector<std::string> groupSeqs;
    std::vector<int> rewardIds;
    for (const GUIMustLotteryItem* item : deletes) {
        groupSeqs.push_back(toText(item->entry.groupSeq));
        rewardIds.push_back(item->entry.reward.rewardId);
    }
    // Built before the dialog opens and captured by value, so what is sent on confirmation matches
    // what the dialog shows, even if `deletes` has changed by then.
    const std::string request =
        toJson(Object{{"activityId", activity->config.id}, {"deleteSeq", StringUtil::join(groupSeqs, ",")}});
    services.popups.rewardPreview()
        .builder()
        .setCenterTip(game.lang().getString("must.lottery.delete.sure"))
        .setRewardView(rewardIds)
        .setSureClickListener(
            whileAlive([this, request] { game.packetSender().sendLuaCommonData("MustLotteryDelete", request); }))
        .show();
}

void GUIMustLotteryPanel::onMustLotteryDelete(const Value& echo) {
    if (!activity->isNamedIn(echo)) return;
    // The record takes the server's list, not the local choice. An echo without that text empties
    // it, and `showDeletion` goes back to the deletion area.
    activity->record.deleteSeq = asText(member(echo, "deleteSeq")).value_or("");
    showDeletion();
}

void GUIMustLotteryPanel::showDeletion() {
    if (!isDeleteFinished()) return showCenterWindow(deleteArea);
    // Each cell is told, also those that stay, because this removes their boxes as well.
    for (const auto& item : items) item->setDelete(isDeleteItem(item->entry.groupSeq));
    showCenterWindow(lotteryArea);
    updatePriceUI();
}

void GUIMustLotteryPanel::tryClickLottery() {
    if (activity->hasEnded()) return;
    if (!isDeleteFinished()) return showCenterWindow(deleteArea);
    if (isAllRewardGet()) return showCenterWindow(usedUpHint);
    // A step without a cut has `discountPrice` equal to `price`, so the same field is right for
    // both. Without a step nothing is bought.
    if (const MustLotteryPrice* step = getCurrentPrice()) {
        buy(step->moneyType, step->discountPrice, "MustLotteryDoLottery", {{"activityId", activity->config.id}});
    }
}

void GUIMustLotteryPanel::onNeedBackPack() {
    // During a ring the button still shows the price of the draw that was paid; the next one costs more.
    updatePriceUI();
    setDrawable(true);
}

void GUIMustLotteryPanel::onMustLotteryResult(const Value& result) {
    const auto groupSeq = asInteger(member(result, "groupSeq"));
    if (!activity->isNamedIn(result) || !groupSeq) return;
    // Also if the answer came so late that the button had unlocked: it shows the old price until the reveal.
    setDrawable(false);
    lightOnly(nullptr);
    // Marks the wins of earlier draws, whose ring may still be running. It must come before the
    // new `groupSeq` is added, or the cell now won would be marked before the light reaches it.
    markWonItems();
    // From here on `getCurrentPrice` and `isAllRewardGet` count this draw, although its cell is
    // not marked yet.
    activity->record.getSeq += "," + toText(*groupSeq);
    runRing({*groupSeq, asInteger(member(result, "rewardId")), asInteger(member(result, "lotteryTimes")),
             activity->chestCycle});
}

void GUIMustLotteryPanel::runRing(const Draw& draw) {
    const int cellCount = static_cast<int>(items.size());
    const auto won = std::ranges::find(items, findItem(draw.groupSeq), &std::shared_ptr<GUIMustLotteryItem>::get);
    // `RingLight` counts cells from 1, hence the added one. With ten cells and the win at index 3
    // the target is 4: the light takes 8 * 10 + 4 = 84 steps, and the last one lights cell 83 % 10
    // + 1 = 4. A `groupSeq` without a cell finds the end, and the minimum holds the target at the
    // last cell.
    const auto light =
        std::make_shared<RingLight>(cellCount, std::min(static_cast<int>(won - items.begin()) + 1, cellCount));

    // The shared pointer keeps the light's progress alive after this method returns. The interval
    // is read after `step()`, which may have lengthened it, so the timer slows down along with the
    // light.
    const auto step = [this, light] {
        lightOnly(items[static_cast<std::size_t>(light->step() - 1)].get());
        game.timer().resetTimer(animTimer, {}, light->interval());
    };
    // The won cell stays lit for `revealDelay`, since `reveal` puts the light out when it marks
    // the cell.
    const auto stop = [this, draw] {
        lightOnly(findItem(draw.groupSeq));
        addTimer(after(revealDelay, [this, draw] { reveal(draw); }));
    };
    // A ring that still runs stops at once, and its draw is revealed all the same.
    game.timer().cancel(animTimer);
    animTimer =
        game.timer().scheduleTimerWithEnd(whileAlive(step), whileAlive(stop), light->interval(), light->stepCount());
    addTimer(animTimer);
}

void GUIMustLotteryPanel::reveal(const Draw& draw) {
    setDrawable(true);
    // For a `groupSeq` without a cell no reward is shown, but the button and the price still move
    // on.
    if (GUIMustLotteryItem* item = findItem(draw.groupSeq)) {
        item->setGet();
        // The reward is the server's, which may be a compensation for the cell's own.
        const ResultEntry won{draw.rewardId, item->entry.isGrandPrize};
        services.popups.showReward().builder().setRewardView({won}).setHideLeftButton().show();
    }
    showNextDraw();
    // The draw carries the cycle that held when its answer came. If another has begun while the
    // light ran, the old count is dropped instead of replacing the new cycle's.
    if (draw.lotteryTimes && draw.chestCycle == activity->chestCycle)
        activity->record.lotteryTimes = *draw.lotteryTimes;
}

// Only adds marks: a cell that the record doesn't list as won is left as it is.
void GUIMustLotteryPanel::markWonItems() const {
    for (const auto& item : items) {
        if (isGetItem(item->entry.groupSeq)) item->setGet();
    }
}

void GUIMustLotteryPanel::lightOnly(const GUIMustLotteryItem* lit) const {
    // Null matches no cell, so it puts all the lights out.
    for (const auto& item : items) item->setEffect(item.get() == lit);
}

void GUIMustLotteryPanel::showCenterWindow(const Window& area) const {
    for (const Window& each : {lotteryArea, deleteArea, usedUpHint}) each->SetVisible(each == area);
}

void GUIMustLotteryPanel::showNextDraw() const {
    // The price is left alone here, as there is no further draw to pay for.
    if (isAllRewardGet()) return showCenterWindow(usedUpHint);
    updatePriceUI();
}

void GUIMustLotteryPanel::updatePriceUI() const {
    const MustLotteryPrice* step = getCurrentPrice();
    if (!step) return;
    const bool isDiscounted = step->price != step->discountPrice;
    const Window oldPrice = part("Lottery-Old-Price");
    const Window newPrice = part("Lottery-New-Price");
    for (const Window& shown : {newPrice, part("Lottery-Discount-Hint"), part("Lottery-Old-Price-Line")}) {
        shown->SetVisible(isDiscounted);
    }
    setText("Lottery-Discount-Times", step->hintLang);

    // Without a discount this window shows the only price; with one it shows the full price beside
    // the reduced one.
    oldPrice->SetText(toText(step->price));
    double width = oldPrice->GetTextExtent(toText(step->price));
    if (isDiscounted) {
        newPrice->SetText(toText(step->discountPrice));
        part("Lottery-Discount-Text")->SetText("-" + toText(savedPercent(*step)) + "%");
        width += newPrice->GetTextExtent(toText(step->discountPrice));
    }
    // Shifts the icon left by half the line's width, so that longer prices push it further out.
    // One price of 45 pixels gives -(45 + 5) / 2 = -25; two of 40 and 33 give -(73 + 13) / 2 =
    // -43.
    part("Lottery-Price-Icon")->SetXPosition(pixels(-(width + (isDiscounted ? twoPricesSpace : onePriceSpace)) / 2));
}

bool GUIMustLotteryPanel::isDeleteFinished() const {
    const auto isDeleted = [this](const auto& item) { return isDeleteItem(item->entry.groupSeq); };
    // Counts cells, not entries of the record, so an entry that fits no cell doesn't help, and
    // before the board is built the answer is false.
    return std::ranges::count_if(items, isDeleted) >= deletionCount;
}

bool GUIMustLotteryPanel::isDeleteItem(int groupSeq) const {
    return std::ranges::count(activity->record.deletedSeqs(), groupSeq) > 0;
}

bool GUIMustLotteryPanel::isGetItem(int groupSeq) const {
    return std::ranges::count(activity->record.wonSeqs(), groupSeq) > 0;
}

// Deleted cells count as done, so a full ring of ten allows eight draws.
bool GUIMustLotteryPanel::isAllRewardGet() const {
    return std::ranges::all_of(items, [this](const auto& item) {
        return isGetItem(item->entry.groupSeq) || isDeleteItem(item->entry.groupSeq);
    });
}

const MustLotteryPrice* GUIMustLotteryPanel::getCurrentPrice() const {
    // The table is asked for the draw to come: with three wins in the record, that is number 4.
    const int drawNumber = static_cast<int>(activity->record.wonSeqs().size()) + 1;
    return services.tables.mustLotteryPrices.getPriceConfig(activity->config.priceGroupId, drawNumber);
}

GUIMustLotteryItem* GUIMustLotteryPanel::findItem(int groupSeq) const {
    // The pointer is borrowed from `items`, which keeps owning the cell.
    const auto found = std::ranges::find(items, groupSeq, [](const auto& item) { return item->entry.groupSeq; });
    return found != items.end() ? found->get() : nullptr;
}

} // namespace gamelayer::client
