/*
 * Passes each step of a chain on to one reusable result screen, which holds all the state; the
 * builder itself keeps only the game, the reward table and that screen. A chain starts with
 * builder, which resets the screen, goes on with the setters in between and ends with show.
 * Rewards come either as finished results or as a group, which is first turned into results.
 */
#include "engine_client/activity/reward/CommonActivityShowReward.h"

#include "engine_base/config/CommonActivityRewardConfig.h"
#include "engine_client/activity/reward/GUICommonActivityShowReward.h"
#include "engine_client/util/Lang.h"
#include "engine_client/util/SoundUtil.h"

namespace gamelayer::client {

void CommonActivityShowReward::initCommonActivityShowReward(std::shared_ptr<GUICommonActivityGrandPrize> grandPrize) {
    if (screen) return;
    // The screen gets the reward table as well as the grand prize screen, since results carry only
    // reward ids.
    screen = makeLayout<GUICommonActivityShowReward>(game, "CommonActivityShowReward.json", {}, rewards,
                                                     std::move(grandPrize));
}

CommonActivityShowReward& CommonActivityShowReward::builder() {
    screen->reset();
    return *this;
}

CommonActivityShowReward& CommonActivityShowReward::setTitleText(std::string_view key) {
    screen->stTitle->SetText(game.lang().getString(key));
    return *this;
}

CommonActivityShowReward& CommonActivityShowReward::setBottomTip(std::string_view text) {
    screen->stBottomTip->SetText(text);
    screen->stBottomTip->SetVisible(true);
    return *this;
}

CommonActivityShowReward& CommonActivityShowReward::setRewardView(const std::vector<ResultEntry>& results) {
    screen->setRewardView(results);
    return *this;
}

// Each entry keeps its grand prize mark, and the group's order becomes the order of the results.
// For an unknown group the method returns before setRewardView, so rewards set earlier in the
// chain stay.
CommonActivityShowReward& CommonActivityShowReward::setRewardGroup(const RowId& groupId) {
    const RewardGroup* group = rewards.getRewardGroupById(groupId);
    if (!group) return *this;
    std::vector<ResultEntry> results;
    for (const RewardGroupEntry& entry : *group) results.push_back({entry.reward.rewardId, entry.isGrandPrize});
    return setRewardView(results);
}

CommonActivityShowReward& CommonActivityShowReward::setLeftButton(std::string_view key, std::string_view icon,
                                                                  std::string_view price) {
    screen->left.set(game.lang(), key, icon, price);
    return *this;
}

CommonActivityShowReward& CommonActivityShowReward::setRightButton(std::string_view key, std::string_view icon,
                                                                   std::string_view price) {
    screen->right.set(game.lang(), key, icon, price);
    return *this;
}

CommonActivityShowReward& CommonActivityShowReward::setLeftClickListener(Callback<> listener) {
    // Replaces the listener set before; there is one for each button.
    screen->left.clickListener = std::move(listener);
    return *this;
}

CommonActivityShowReward& CommonActivityShowReward::setRightClickListener(Callback<> listener) {
    screen->right.clickListener = std::move(listener);
    return *this;
}

CommonActivityShowReward& CommonActivityShowReward::setHideLeftButton() {
    screen->left.button->SetVisible(false);
    screen->right.center();
    return *this;
}

CommonActivityShowReward& CommonActivityShowReward::setHideRightButton() {
    screen->right.button->SetVisible(false);
    screen->left.center();
    return *this;
}

void CommonActivityShowReward::show() {
    // Runs after the chain's setters and before the screen opens, so it sees which buttons the
    // chain has set or hidden.
    screen->arrange();
    screen->show();
    game.soundUtil().playSound(SoundType::OpenPanel);
}

void CommonActivityShowReward::hide() {
    // Passes true for the force argument, unlike a plain hide.
    screen->hide(true);
}

bool CommonActivityShowReward::isShow() const {
    return screen && screen->isShow();
}

void CommonActivityShowReward::setAlwaysOnTop(bool isTop) {
    screen->setAlwaysOnTop(isTop);
}

} // namespace gamelayer::client
