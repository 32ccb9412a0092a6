/*
 * Shows a small float beside a tapped window, either with a reward's picture, name, count and
 * description or with a description alone. Both ways fill the same windows and end in showAbove,
 * which hides the parts a plain description does not need and places the content. A tap on the
 * root or on the close button hides it.
 */
#include "engine_client/activity/reward/GUICommonActivityRewardFloat.h"

#include "engine_client/Game.h"
#include "engine_client/activity/reward/RewardLook.h"
#include "engine_client/util/Lang.h"

namespace gamelayer::client {
namespace {

constexpr Vector2 pictureBox{60, 60};
constexpr Dim descWidth{1, -24};
constexpr Dim descHeightAlone{1, -20};
constexpr Dim descHeightBelowReward{1, -105};
constexpr Dim descYBelowReward = pixels(-10);

} // namespace

void GUICommonActivityRewardFloat::onLoad() {
    llContent = getChildWindowByName<Layout>(childName("Content"));
    llBackImage = getChildWindowByName<Layout>(childName("BackImage"));
    llLine = getChildWindowByName<Layout>(childName("Line"));
    siImage = getChildWindowByName<StaticImage>(childName("Image"));
    stCount = getChildWindowByName<StaticText>(childName("Count"));
    stName = getChildWindowByName<StaticText>(childName("Name"));
    stDesc = getChildWindowByName<StaticText>(childName("Desc"));

    hide();
    // The root covers the screen below it, so the tap that closes it is handed on.
    onMouseEvent(root, GUIEvent::Click, [this](Vector2 position) {
        hide();
        game.facade().handleTouchClick(position.x, position.y);
    });
    onTap(getChildWindowByName<Button>(childName("Close")), [this] { hide(); });
}

void GUICommonActivityRewardFloat::showReward(const RewardItem& reward, const Window& anchor) const {
    RewardLook::showPicture(game, siImage, reward, pictureBox);
    llBackImage->SetBackImage(RewardLook::boardImage(reward.quality));
    stName->SetText(game.lang().getString(reward.name));
    // Emptied first, so that no count of the last reward remains if showCount sets none.
    stCount->SetText("");
    RewardLook::showCount(game, stCount, reward.numLang);
    // In a parent 300 pixels high the text gets 300 - 105 = 195 here, and 280 in showDesc.
    stDesc->SetArea({}, descYBelowReward, descWidth, descHeightBelowReward);
    stDesc->SetText(game.lang().getString(reward.desc));
    showAbove(anchor, true);
}

void GUICommonActivityRewardFloat::showDesc(std::string_view descKey, const Window& anchor) const {
    stDesc->SetWidth(descWidth);
    stDesc->SetHeight(descHeightAlone);
    stDesc->SetText(game.lang().getString(descKey));
    showAbove(anchor, false);
}

void GUICommonActivityRewardFloat::showAbove(const Window& anchor, bool hasReward) const {
    setVisible(true);
    llBackImage->SetVisible(hasReward);
    llLine->SetVisible(hasReward);
    // Without an anchor the float still appears, at the place it had last.
    if (!anchor) return;
    const Rect area = anchor->GetUnclippedOuterRect();
    // The anchor's rectangle is in screen coordinates, while positions count from the parent, so
    // the parent's origin is taken off. An anchor from 200 to 260 down the screen has its middle
    // at 230; with the parent at 0 and content 90 high, y is 140 and the content ends at that
    // middle.
    const Rect origin = root->GetParent()->GetUnclippedOuterRect();
    llContent->SetXPosition(pixels((area.left + area.right) / 2 - origin.left));
    llContent->SetYPosition(pixels((area.top + area.bottom) / 2 - origin.top - llContent->GetPixelSize().y));
}

} // namespace gamelayer::client
