/*
 * Runs a lottery with a single and a multiple draw, whose discounts depend on a common countdown.
 * onLottery works out the price and sends the request through buy; showLotteryResult takes the
 * answer, first updating the record and the discount times, then redrawing the prices and showing
 * the rewards. activity->discountCd holds the seconds left and ticks down, while sinceDiscount
 * counts up from the last discount for a multiple draw with the longer cycle. Both must be set
 * before the prices are drawn, since the price functions only read them.
 */
#include "engine_client/activity/lottery/GUILuckyLotteryPanel.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine_base/util/DateUtil.h"
#include "engine_base/util/NumberUtil.h"
#include "engine_client/activity/reward/GUICommonActivityRewardItem.h"
#include "engine_client/ui/GUIManager.h"

namespace gamelayer::client {
namespace {

constexpr int singleDraw = 1;
constexpr int multiDraw = 2;
// Reported in place of the draw type while a discount is due.
constexpr double discountedClick = 0.5;

constexpr int defaultRewardGroup = 2;
constexpr int columns = 4;
constexpr double cellColumnSpace = 10;
constexpr double cellRowSpace = 8;
constexpr int starCount = 3;

/// Rounded up. Multiplying first keeps a whole percentage exact.
double paidPercent(const LuckyLotteryPrice& row) {
    // A price of 60 cut to 50 gives 83.3 and shows 84. With 7 of 100, dividing first would give
    // slightly more than 7 in floating point and show 8.
    return std::ceil(row.discountPrice * 100 / row.price);
}

/// The line through an old price is as wide as its window.
void showOldPrice(const Window& window, const std::string& price) {
    window->SetText(price);
    window->SetWidth(pixels(window->GetTextExtent(price)));
}

} // namespace

void GUILuckyLotteryPanel::onLotteryLoad() {
    drawButtons = {part<Button>("Left-Btn"), part<Button>("Right-Btn")};
    setText("Lucky-Text", "lucky.lottery.ui.luckyValue");
    setText("Reward-Show-View-Tip", "lucky.lottery.ui.showView");
    setText("Reward-Back-Show-Tip", "lucky.lottery.ui.backShow");
    for (const char* hidden : {"Reward-All", "Left-Btn-Off-Bg", "Left-Btn-CoolDown-Icon"})
        part(hidden)->SetVisible(false);
    initEvent();
    onRecordChanged();
}

// For a player who has drawn before, the count starts at 0, as if a discount had just been bought.
// The longer discount then stays off until learnCoolDown corrects the count or enough seconds
// pass.
void GUILuckyLotteryPanel::onRecordChanged() {
    setLuckValue(activity->record.luckyValue);
    // The time itself is of no use here: the device's clock may be ahead of the server's.
    if (activity->record.lastLotteryTime != 0) setSinceDiscount(0);
}

void GUILuckyLotteryPanel::initEvent() {
    onTap(part("Left-Btn"), [this] { onLottery(singleDraw); });
    onTap(part("Right-Btn"), [this] { onLottery(multiDraw); });
    onTap(part("Reward-Show-View-Bg"), [this] { showAllRewards(true); });
    onTap(part("Click-Box"), [this] { showAllRewards(true); });
    onTap(part("Reward-Back-Show-Bg"), [this] { showAllRewards(false); });
    onTap(part("Lucky-Bg"), [this] { wFloatReward->showDesc("lucky.lottery.ui.desc", part("Lucky-Bg")); });

    registerJsonCallBack("LuckyLotteryResult", [this](const Value& result) { showLotteryResult(result); });
    registerDataCallBack("LuckyLotteryDiscountCd", [this](Payload& payload) { onDiscountCd(payload.text()); });
}

void GUILuckyLotteryPanel::onFirstShow() {
    initList();
    showPrices();
}

void GUILuckyLotteryPanel::initList() {
    const int groupId = activity->config.rewardGroupId.value_or(defaultRewardGroup);
    const RewardGroup* group = services.tables.rewards.getRewardGroupById(groupId);
    // Without a group the board stays empty, but onFirstShow still draws the prices.
    if (!group) return;

    const Window range = part("Reward-Range");
    const double width = range->GetPixelSize().x;
    // A width of 430 leaves 400 after three gaps of 10, so a cell measures 100.
    const double size = (width - (columns - 1) * cellColumnSpace) / columns;
    // Rounded up: 10 rewards give (10 + 3) / 4 = 3 rows, which with cells of 100 and two gaps of 8
    // make the container 316 high. An empty group gives 0 rows, and max keeps its height from
    // going negative.
    const int rows = (static_cast<int>(group->size()) + columns - 1) / columns;
    const auto container =
        game.guiManager().createGUIWindow<Layout>("LuckyTurntablePanel-Reward-List-Container-" + toText(groupId));
    container->SetArea({}, {}, pixels(width), pixels(rows * size + std::max(rows - 1, 0) * cellRowSpace));
    lvRewardList = std::make_unique<IGUIListView>(game, "LuckyTurntablePanel-Reward-List-" + toText(groupId), range);
    // The list gets the whole grid as one item; the cells are placed by hand inside it.
    lvRewardList->addItem(container);

    for (int index = 0; const RewardGroupEntry& entry : *group) {
        const auto cell = makeChild<GUICommonActivityRewardItem>(
            GUICommonActivityRewardItem::layoutFile, std::bind_front(&GUILuckyLotteryPanel::clickItem, this));
        const auto [row, column] = std::div(index++, columns);
        cell->setArea(pixels((size + cellColumnSpace) * column), pixels((size + cellRowSpace) * row), pixels(size),
                      pixels(size));
        cell->setRewardData(entry.reward);
        cell->SetEffectMask("set:common_activity.json image:img_9_mask_lucky");
        container->AddChildWindow(cell->getRoot());
    }
}

// The two views replace each other, so exactly one of them is switched on after each call.
void GUILuckyLotteryPanel::showAllRewards(bool isAll) const {
    part("Reward-Show")->SetVisible(!isAll);
    part("Reward-All")->SetVisible(isAll);
}

void GUILuckyLotteryPanel::clickItem(const RewardItem& reward, const Window& cell) const {
    wFloatReward->showReward(reward, cell);
    services.reports.reportLuckLotteryItemClick(reward.rewardId);
}

void GUILuckyLotteryPanel::setLuckValue(int value) const {
    // Written back so that the record agrees with what is drawn, as a result passes in a new
    // value.
    activity->record.luckyValue = value;
    part("Lucky-Value")->SetText(toText(value));
    const int stars = services.tables.luckyValues.getStarsByLuckyValue(value);
    // A count outside 0 to 3 leaves the stars as they were.
    if (stars < 0 || stars > starCount) return;
    for (int star = 1; star <= starCount; ++star) {
        part<StaticImage>("Lucky-Star-" + toText(star))
            ->SetImage(star <= stars ? "set:common_activity.json image:img_9_luckystar_light"
                                     : "set:common_activity.json image:img_9_luckystar_dark");
    }
}

void GUILuckyLotteryPanel::onLottery(int type) {
    const LuckyLotteryPrice* row = priceRow(type);
    // The popup's button leads here too, so the lock on the draw buttons alone would not hold back
    // a second request.
    if (!row || !services.luckyAnswers.mayRequest(activity->config.id)) return;
    const auto price =
        services.tables.luckyLotteryPrices.getDisCountPrice(activity->config.priceGroupId, type, activity->discountCd);
    services.reports.reportLuckLotteryClick(isDiscountDue() ? discountedClick : type);
    // Only a request that went out is noted, so luckyAnswers does not hear of a draw that the
    // player could not pay for.
    if (buy(row->moneyType, price.value(), "LuckyLottery", {{"activityId", activity->config.id}, {"type", type}})) {
        services.luckyAnswers.onRequested(activity->config.id);
    }
}

void GUILuckyLotteryPanel::showLotteryResult(const Value& result) {
    // No activity is read from the packet; luckyAnswers tells whether the answer belongs to this
    // panel.
    if (!services.luckyAnswers.isResultFor(activity->config.id)) return;
    const auto number = [&](std::string_view key) { return asInteger(member(result, key)); };
    ActivityRecord& record = activity->record;
    const int type = number("type").value_or(0);
    const int seconds = number("discountCd").value_or(-1);

    // A row without a cycle answers -1, and the cool-down goes on as it was.
    if (seconds >= 0) activity->discountCd = seconds;
    if (const LuckyLotteryPrice* row = priceRow(type)) {
        if (row->discountCycle > 0) {
            learnCoolDown(*row, seconds);
        } else if (row->hasDiscount()) {
            // A discount without a cycle has no countdown to learn from, so the draw itself
            // restarts the count. This matters for a single draw without a cycle beside a multiple
            // draw that has one; in the reverse case setSinceDiscount does nothing.
            setSinceDiscount(0);
        }
    }
    record.lotteryTimes = number("lotteryTimes").value_or(record.lotteryTimes);
    setLuckValue(number("luckyValue").value_or(record.luckyValue));
    showPrices();
    // Also stops the timer that buy had set to unlock the buttons.
    setDrawable(true);
    showRewards(type, member(result, "results"));
}

void GUILuckyLotteryPanel::showRewards(int type, const Value& results) {
    const LuckyLotteryPrice* row = priceRow(type);
    if (!row) return;
    std::vector<ResultEntry> entries = ResultEntry::listOf(results);
    // Ten results get an eleventh entry that carries the number 10, for the size is read before
    // the entry is added. A single result gets none.
    if (entries.size() > 1) {
        entries.push_back(
            {.extra = LuckyValueEntry{.image = "", .quality = "lucky", .numLang = toText(entries.size())}});
    }
    // The left button repeats the same draw through onLottery, which works out the price afresh;
    // the button itself shows the full price.
    services.popups.showReward()
        .builder()
        .setRewardView(entries)
        .setLeftButton("common.activity.tip.tryAgain", row->moneyImage, toText(row->price))
        .setLeftClickListener(whileAlive([this, type] { onLottery(type); }))
        .show();
}

void GUILuckyLotteryPanel::onDiscountCd(std::string_view seconds) {
    const auto coolDown = asInteger(Value(seconds));
    // Text that is not a number is ignored, as is a cool-down meant for another activity.
    if (!coolDown || !services.luckyAnswers.isCoolDownFor(activity->config.id)) return;
    activity->discountCd = coolDown;
    // The message names no draw type, and its seconds are measured against the cycle of the single
    // draw.
    if (const LuckyLotteryPrice* row = priceRow(singleDraw)) learnCoolDown(*row, *coolDown);
    showPrices();
}

void GUILuckyLotteryPanel::showPrices() {
    setSingleDrawPrice();
    setTenDrawPrice();
    // It runs even if the single draw has no discount, for that of the multiple draw may be waiting for it.
    if (!isCoolingDown()) return;
    // One run more than the seconds left: from 5, six runs bring the value to -1. The cap keeps
    // the count within the int that is passed on.
    const auto runs = std::min<std::int64_t>(*activity->discountCd + 1, std::numeric_limits<int>::max());
    // If the old timer went on, each second would be subtracted twice.
    game.timer().cancel(coolDownTimer);
    coolDownTimer = every(
        1s, [this] { onCoolDownSecond(); }, static_cast<int>(runs));
    addTimer(coolDownTimer);
}

void GUILuckyLotteryPanel::onCoolDownSecond() const {
    --*activity->discountCd;
    setSingleDrawPrice();
    setTenDrawPrice();
    // The end of the countdown can make a discount due, and isNeedRedPoint depends on that.
    if (!isCoolingDown()) checkRedPoint();
}

void GUILuckyLotteryPanel::setSingleDrawPrice() const {
    const LuckyLotteryPrice* row = priceRow(singleDraw);
    if (!row) return;
    // Without a discount in the row both are false, even while the countdown runs for the multiple
    // draw.
    const bool isDiscounted = row->hasDiscount() && isDiscountDue();
    const bool isWaiting = row->hasDiscount() && isCoolingDown();
    setText("Left-Btn-TopText", row->priceLang);
    part("Left-Btn-Price")->SetText(toText(isDiscounted ? row->discountPrice : row->price));
    showOldPrice(part("Left-Btn-Value"), isDiscounted ? toText(row->price) : "");

    part("Left-Btn-Off-Bg")->SetVisible(isDiscounted);
    if (isDiscounted) part("Left-Btn-Off-Value")->SetText(toText(paidPercent(*row)) + "%");
    part("Left-Btn-CoolDown-Icon")->SetVisible(isWaiting);
    if (isWaiting) part("Left-Btn-CoolDown-Text")->SetText(DateUtil::getFormatTime(*activity->discountCd));
}

void GUILuckyLotteryPanel::setTenDrawPrice() const {
    const LuckyLotteryPrice* row = priceRow(multiDraw);
    if (!row) return;
    // Has a test of its own, as its cycle may differ from that of the single draw.
    const bool isDiscounted = row->hasDiscount() && isMultiDiscountDue(*row);
    setText("Right-Btn-TopText", row->priceLang);
    part("Right-Btn-Price")->SetText(toText(isDiscounted ? row->discountPrice : row->price));
    showOldPrice(part("Right-Btn-Value"), isDiscounted ? toText(row->price) : "");
}

void GUILuckyLotteryPanel::learnCoolDown(const LuckyLotteryPrice& row, std::int64_t seconds) {
    if (seconds > 0) {
        // The countdown tells the age of the last discount: a cycle of 100 with 30 left gives 70.
        setSinceDiscount(row.discountCycle - seconds);
    } else if (sinceDiscount && *sinceDiscount < row.discountCycle) {
        // The cycle is over, so at least that much time has passed. A count that is already higher
        // stays, and an unknown one remains unknown.
        setSinceDiscount(row.discountCycle);
    }
}

void GUILuckyLotteryPanel::setSinceDiscount(std::int64_t seconds) {
    // With a cycle no longer than the single draw's, the countdown alone is enough: once it has
    // ended, the cycle of the multiple draw is over as well.
    if (!hasLongerMultiCycle()) return;
    sinceDiscount = seconds;
    // Two timers would count each second twice.
    game.timer().cancel(sinceDiscountTimer);
    sinceDiscountTimer = every(1s, [this] {
        ++*sinceDiscount;
        setTenDrawPrice();
    });
    addTimer(sinceDiscountTimer);
}

bool GUILuckyLotteryPanel::hasLongerMultiCycle() const {
    const LuckyLotteryPrice* multi = priceRow(multiDraw);
    return multi && multi->discountCycle > priceRow(singleDraw)->discountCycle;
}

bool GUILuckyLotteryPanel::isMultiDiscountDue(const LuckyLotteryPrice& row) const {
    if (row.discountCycle == 0) return true;
    // With a single cycle of 100, a multiple cycle of 60 and 30 seconds left, 70 have passed and
    // the discount is due. At exactly 60 it is not due yet.
    if (isCoolingDown()) {
        // The single draw's countdown tells how long ago the last discount was bought, and a shorter cycle may be over.
        return priceRow(singleDraw)->discountCycle - *activity->discountCd > row.discountCycle;
    }
    // An empty count means that no earlier discount has been noted, so the discount is due.
    return !sinceDiscount || *sinceDiscount > row.discountCycle;
}

// Either reason is enough: a single draw at a discount, or a chest that can be opened.
bool GUILuckyLotteryPanel::isNeedRedPoint() const {
    const LuckyLotteryPrice* row = priceRow(singleDraw);
    return (row && row->hasDiscount() && isDiscountDue()) || GUILotteryPanel::isNeedRedPoint();
}

const LuckyLotteryPrice* GUILuckyLotteryPanel::priceRow(int type) const {
    return services.tables.luckyLotteryPrices.getPriceConfig(activity->config.priceGroupId, type);
}

} // namespace gamelayer::client
