/*
 * Shows the reward list of one box and rebuilds it on each call. showBlindBoxRewards turns the
 * box's table entries into rows, which reveal their own rewards by timers, and adds up the number
 * for the title on the way. A click on a cell comes back to clickItem, which opens the one tooltip
 * and reports the reward with the box shown last. Hiding drops the rows.
 */
#include "engine_client/activity/blindbox/UIBlindBoxRewardList.h"

#include "engine_client/activity/ActivityServices.h"
#include "engine_client/activity/blindbox/GUIBlindBoxRewardGroup.h"
#include "engine_client/activity/reward/GUICommonActivityRewardFloat.h"
#include "engine_client/util/Lang.h"

namespace gamelayer::client {
namespace {

constexpr double groupSpace = 12;

} // namespace

void UIBlindBoxRewardList::onLoad() {
    stTitle = getChildWindow<StaticText>(childName("Title"));
    for (const char* part : {"Back-Close", "Close"}) onTap(getChildWindow(childName(part)), [this] { hide(); });
    lvGroups = std::make_unique<IGUIListView>(game, childName("Rewards-List"), getChildWindow(childName("Rewards")));
    lvGroups->setItemSpace(groupSpace);
    tooltip = makeChild<GUICommonActivityRewardFloat>(GUICommonActivityRewardFloat::layoutFile);
    root->AddChildWindow(tooltip->getRoot());
}

void UIBlindBoxRewardList::showBlindBoxRewards(int boxId) {
    // Before onLoad there is no list view or title to fill, so the call is dropped.
    if (!isLoad()) return;
    curBoxId = boxId;
    lvGroups->clearItems();

    const auto onClick = whileAlive([this](const RewardItem& reward, const Window& cell) { clickItem(reward, cell); });
    std::int64_t rewardsPerOpening = 0;
    Millis delay{};
    if (const auto* entries = services.tables.blindBoxRewards.getRewardListByBlindBoxId(boxId)) {
        for (const BlindBoxReward& entry : *entries) {
            // Such an entry gets no row, and its lotteryCount is left out of the title.
            if (!entry.rewardGroup) continue;
            const auto row = makeWidget<GUIBlindBoxRewardGroup>(game, "BlindBoxRewardGroup.json", onClick);
            row->setWidth(relative(1));
            row->onDataChanged(entry, delay);
            lvGroups->addItem(row);
            rewardsPerOpening += entry.lotteryCount;
            // Rows of 4 and 3 rewards make the second start at 200 ms and the third at 350 ms, so
            // the cells appear in one unbroken sequence.
            delay += GUIBlindBoxRewardGroup::revealPeriod * entry.rewardGroup->size();
        }
    }
    stTitle->SetText(game.lang().format("blind.box.reward.list.title", rewardsPerOpening));
    show();
}

void UIBlindBoxRewardList::clickItem(const RewardItem& reward, const Window& cell) const {
    tooltip->showReward(reward, cell);
    services.reports.reportBlindBoxView(curBoxId, reward.rewardId);
}

void UIBlindBoxRewardList::onHide() {
    lvGroups->clearItems();
    tooltip->hide();
}

} // namespace gamelayer::client
