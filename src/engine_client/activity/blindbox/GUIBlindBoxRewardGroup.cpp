/*
 * Fills one row of the reward list: the caption at once, then a cell per reward, each from a timer
 * of its own that calls reveal.
 */
#include "engine_client/activity/blindbox/GUIBlindBoxRewardGroup.h"

#include "engine_base/config/BlindBoxRewardConfig.h"
#include "engine_client/util/Lang.h"

namespace gamelayer::client {
namespace {

constexpr double cellSize = 68;
constexpr double cellPitch = 80;
/// The image set spells it so.
constexpr std::string_view effectMask = "set:common_christmas_icon.json image:img_9_mask_chrismas";

} // namespace

void GUIBlindBoxRewardGroup::onLoad() {
    stHint = getChildWindowByName<StaticText>(childName("Hint"));
    llRewards = getChildWindowByName<Layout>(childName("Rewards"));
}

void GUIBlindBoxRewardGroup::onDataChanged(const BlindBoxReward& entry, Millis delay) {
    stHint->SetText(game.lang().getString(entry.hint));
    if (!llRewards) return;
    int place = 0;
    for (const RewardGroupEntry& candidate : entry.rewardGroup.value()) {
        // With a delay of 100 ms the rewards come at 100, 150 and 200 ms. The timer keeps a
        // reference into the entry, while place is copied because it changes with the next step.
        addTimer(after(delay + revealPeriod * place, [this, &candidate, place] { reveal(candidate.reward, place); }));
        ++place;
    }
}

void GUIBlindBoxRewardGroup::reveal(const RewardItem& reward, int place) {
    const auto cell = makeChild<GUICommonActivityRewardItem>(GUICommonActivityRewardItem::layoutFile, clickItem);
    // Place 2 starts at 160, and a cell leaves 12 free before the next.
    cell->setArea(pixels(place * cellPitch), {}, pixels(cellSize), pixels(cellSize));
    cell->setRewardData(reward, true);
    cell->SetEffectMask(effectMask);
    llRewards->AddChildWindow(cell->getRoot());
}

} // namespace gamelayer::client
