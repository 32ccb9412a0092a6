#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "engine_client/activity/lottery/GUILotteryPanel.h"
#include "engine_client/ui/IGUIListView.h"

namespace gamelayer::client {

/// The lucky lottery: a button for one draw and a button for many, the player's luck, and the list of rewards.
class GUILuckyLotteryPanel final : public GUILotteryPanel {
public:
    using GUILotteryPanel::GUILotteryPanel;

    /// Also true while a discounted single draw is waiting.
    bool isNeedRedPoint() const override;

private:
    void onLotteryLoad() override;
    void onFirstShow() override;
    void onRecordChanged() override;
    void initEvent();
    void initList();
    void showAllRewards(bool isAll) const;
    void clickItem(const RewardItem& reward, const Window& cell) const;
    void setLuckValue(int value) const;

    /// `type` is the button's row in the price group, from 1.
    void onLottery(int type);
    void showLotteryResult(const Value& result);
    void showRewards(int type, const Value& results);
    void onDiscountCd(std::string_view seconds);

    /// Draws both buttons, and counts a cool-down down.
    void showPrices();
    void onCoolDownSecond() const;
    void setSingleDrawPrice() const;
    void setTenDrawPrice() const;

    // The server tells the single draw's cool-down. That of the multiple draw the panel must reckon itself: a shorter
    // one from the single draw's countdown, a longer one from the time that it counts, where it errs towards the full
    // price.
    /// The server's word that a row's discount is back in so many seconds.
    void learnCoolDown(const LuckyLotteryPrice& row, std::int64_t seconds);
    void setSinceDiscount(std::int64_t seconds);
    bool hasLongerMultiCycle() const;
    bool isMultiDiscountDue(const LuckyLotteryPrice& row) const;

    /// Null if the price group lacks it.
    const LuckyLotteryPrice* priceRow(int type) const;
    // Neither holds until the server has told the cool-down.
    bool isDiscountDue() const { return activity->discountCd && *activity->discountCd <= 0; }
    bool isCoolingDown() const { return activity->discountCd > 0; }

    std::unique_ptr<IGUIListView> lvRewardList;
    /// The seconds that have surely passed since the last discounted purchase. None if there never was one, or if the
    /// multiple draw's cycle is no longer than the single draw's.
    std::optional<std::int64_t> sinceDiscount;
    TimerKey coolDownTimer, sinceDiscountTimer;
};

} // namespace gamelayer::client
