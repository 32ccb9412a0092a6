/*
 * Turns the fields of a reward row into window settings: board, mask, picture, effect and count.
 * The functions keep no state and write only to the window they are given. None of them hides or
 * clears anything, so a window used for a second reward keeps what the new one does not replace.
 */
#include "engine_client/activity/reward/RewardLook.h"

#include "engine_client/ClientGame.h"
#include "engine_client/activity/UIHelper.h"
#include "engine_client/util/Lang.h"

namespace gamelayer::client::RewardLook {
namespace {

// Only this exact text means none; an empty one is passed on like a real name.
constexpr std::string_view none = "#";

} // namespace

std::string boardImage(std::string_view quality) {
    return std::string{"set:common_activity.json image:img_iconboard_"}.append(quality);
}

void showPicture(ClientGame& game, const StaticImage& window, const RewardItem& reward,
                 const std::optional<Vector2>& box) {
    UIHelper::setImageAdjustSize(game, window, reward.image, box, reward.imageScale.value_or(1));
    // Set after the fitting, so that the row's offsets decide the final position.
    window->SetXPosition(pixels(reward.imageXOffset));
    window->SetYPosition(pixels(reward.imageYOffset));
}

void showMask(const StaticImage& window, const RewardItem& reward) {
    if (!reward.needMask) return;
    window->SetImage(boardImage(reward.quality) + "_mask");
    window->SetVisible(true);
}

void showEffect(const StaticImage& window, const RewardItem& reward) {
    if (reward.effect == none) return;
    window->SetEffectName(reward.effect);
    window->SetVisible(true);
}

void showCount(ClientGame& game, const StaticText& window, std::string_view numLang) {
    if (numLang != none) window->SetText(game.lang().getString(numLang));
}

} // namespace gamelayer::client::RewardLook
