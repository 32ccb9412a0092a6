/*
 * Draws a milestone chest and answers taps on it. Picture and light follow from the state that the
 * activity reports; the chest stores no state itself, so `updateChest` has to be called again
 * whenever the record changes. A tap asks for the state anew and either sends a request to the
 * server or opens a preview of the chest's reward group.
 */
#include "engine_client/activity/window/GUICommonActivityChest.h"

#include "engine_client/PacketSender.h"
#include "engine_client/activity/ActivityServices.h"
#include "engine_client/activity/UIHelper.h"
#include "engine_client/util/Lang.h"

namespace gamelayer::client {
namespace {

constexpr Vector2 chestPictureBox{70, 70};
constexpr Dim previewY = pixels(20);

const std::string& imageOf(const ActivityChest& chest, ChestState state) {
    if (state == ChestState::Locked) return chest.normalImage;
    return state == ChestState::Openable ? chest.canOpenImage : chest.openImage;
}

} // namespace

void GUICommonActivityChest::onLoad() {
    light = getChildWindowByName(childName("Light"));
    siImage = getChildWindowByName<StaticImage>(childName("Image"));
    getChildWindowByName(childName("Times"))->SetBackImage(data.timesImage);
    getChildWindowByName(childName("Times-Text"))->SetText(game.lang().format("common.activity.times", data.times));
    onTap(root, [this] { onClickChest(); });
    // Comes last, since it draws into the windows looked up above.
    updateChest();
}

void GUICommonActivityChest::updateChest() const {
    const ChestState state = activity->stateOf(data);
    light->SetVisible(state == ChestState::Openable);
    UIHelper::setImageAdjustSize(game, siImage, imageOf(data, state), chestPictureBox);
}

void GUICommonActivityChest::onClickChest() const {
    // Every tap is reported, whatever the state turns out to be.
    services.reports.reportRewardChestClick(activity->config.id, data.chestId);
    const int draws = activity->record.lotteryTimes;
    switch (activity->stateOf(data)) {
        case ChestState::Opened:
            return showRewardPreview(game.lang().getString("common.activity.reward.hadReceive"),
                                     "common.activity.reward.title.hadReceive");
        case ChestState::Openable:
            // Nothing changes here yet; the chest group alters the record and redraws once the
            // server's result arrives.
            return game.packetSender().sendLuaCommonData(
                "CommonActivityOpenChest",
                toJson(Object{{"activityId", activity->config.id}, {"chestId", data.chestId}}));
        case ChestState::Locked:
            // The text gets the draws made and those still needed: 7 and 3 for a chest at 10. The
            // subtraction is done in 64 bits, so it cannot overflow an int.
            return showRewardPreview(
                game.lang().format("common.activity.reward.preview", draws, std::int64_t{data.times} - draws),
                "common.activity.reward.preview.title");
    }
}

void GUICommonActivityChest::showRewardPreview(std::string_view tip, std::string_view titleKey) const {
    services.popups.rewardPreview()
        .builder()
        .setRewardViewByGroupId(data.rewardGroupId)
        .setTopTip(tip)
        .setTitleText(titleKey)
        .setRewardLayoutYPos(previewY)
        .show();
}

} // namespace gamelayer::client
