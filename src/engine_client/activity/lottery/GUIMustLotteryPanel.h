#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine_client/activity/lottery/GUILotteryPanel.h"

namespace gamelayer::client {

class GUIMustLotteryItem;

/// The sure-win lottery: a ring of up to ten rewards, of which the player deletes two and then wins the others, one
/// with each draw.
class GUIMustLotteryPanel final : public GUILotteryPanel {
public:
    using GUILotteryPanel::GUILotteryPanel;

    // For its cells.
    void selectItem(const GUIMustLotteryItem& item);
    void clickItem(const GUIMustLotteryItem& item) const;

private:
    struct Draw {
        int groupSeq = 0;
        std::optional<int> rewardId, lotteryTimes;
        /// The cycle whose draws `lotteryTimes` counts, which may end before the ring does.
        int chestCycle = 0;
    };

    void onLotteryLoad() override;
    void onFirstShow() override;
    void onRecordChanged() override;
    void onNeedBackPack() override;
    void buildBoard(const RewardGroup& group);
    void showRecord();

    void tryClickDelete();
    void onMustLotteryDelete(const Value& echo);
    void showDeletion();
    void updateDeleteHint() const;

    void tryClickLottery();
    void onMustLotteryResult(const Value& result);
    void runRing(const Draw& draw);
    void reveal(const Draw& draw);
    void markWonItems() const;
    void lightOnly(const GUIMustLotteryItem* lit) const;

    /// Shows one of the three areas in the middle of the ring.
    void showCenterWindow(const Window& area) const;
    void showNextDraw() const;
    void updatePriceUI() const;

    bool isDeleteFinished() const;
    bool isDeleteItem(int groupSeq) const;
    bool isGetItem(int groupSeq) const;
    bool isAllRewardGet() const;
    /// Null for a price group that the table lacks.
    const MustLotteryPrice* getCurrentPrice() const;
    GUIMustLotteryItem* findItem(int groupSeq) const;

    Window lotteryArea, deleteArea, usedUpHint;
    bool hasBoard = false;
    /// Clockwise from the top left.
    std::vector<std::shared_ptr<GUIMustLotteryItem>> items;
    /// In the order in which they were chosen.
    std::vector<const GUIMustLotteryItem*> deletes;
    TimerKey animTimer;
};

} // namespace gamelayer::client
