/*
 * Draws one cell of the ring: the reward, and over it a mask whose icon tells that the cell was
 * deleted or won. Mask and light start hidden, and the panel then drives both. Taps go back to the
 * panel, which decides what they mean; the cell itself only remembers in `isGet` that it was won.
 */
#include "engine_client/activity/lottery/GUIMustLotteryItem.h"

#include "engine_client/activity/lottery/GUIMustLotteryPanel.h"
#include "engine_client/activity/reward/RewardLook.h"

namespace gamelayer::client {
namespace {

constexpr Vector2 deletedIconSize{24, 23};
constexpr Vector2 wonIconSize{29, 21};

} // namespace

void GUIMustLotteryItem::onLoad() {
    siSelected = getChildWindowByName<StaticImage>(childName("Selected"));
    llMask = getChildWindowByName<Layout>(childName("Mask"));
    siMaskIcon = getChildWindowByName<StaticImage>(childName("Mask-Icon"));
    effect = getChildWindowByName(childName("Effect"));

    llMask->SetVisible(false);
    setEffect(false);
    getChildWindowByName<StaticImage>(childName("Effect-Mask"))
        ->SetImage("set:common_activity.json image:img_9_mask_must");
    // A tap on the cell shows the reward's details, while one on the box chooses it for deletion.
    onTap(root, [this] { parent.clickItem(*this); });
    onTap(getChildWindowByName<Button>(childName("Selected-Click")), [this] { parent.selectItem(*this); });
}

void GUIMustLotteryItem::onDataChanged() const {
    const RewardItem& reward = entry.reward;
    RewardLook::showPicture(game, getChildWindowByName<StaticImage>(childName("Image")), reward);
    RewardLook::showMask(getChildWindowByName<StaticImage>(childName("Image-Mask")), reward);
    RewardLook::showCount(game, getChildWindowByName<StaticText>(childName("Count")), reward.numLang);
    RewardLook::showEffect(getChildWindowByName<StaticImage>(childName("Quality-Effect")), reward);
    root->SetBackImage(RewardLook::boardImage(reward.quality));
    // The grand prize can't be deleted, and the panel's `selectItem` refuses it too.
    if (entry.isGrandPrize) siSelected->SetVisible(false);
}

void GUIMustLotteryItem::setSelected(bool chosen) const {
    siSelected->SetImage(chosen ? "set:common_activity.json image:chb_0_selected"
                                : "set:common_activity.json image:chb_0_normal");
}

// May be repeated whenever the record is shown: a cell that is neither deleted nor won loses its
// mask again, and a won one is covered anew.
void GUIMustLotteryItem::setDelete(bool deleted) {
    siSelected->SetVisible(false);
    if (deleted) {
        cover("set:common_activity.json image:img_0_item_remove", deletedIconSize);
    } else if (isGet) {
        setGet();
    } else {
        llMask->SetVisible(false);
    }
}

void GUIMustLotteryItem::setGet() {
    // Nothing resets this, so a later `setDelete(false)` keeps the mark of the win.
    isGet = true;
    cover("set:common_activity.json image:img_0_item_get", wonIconSize);
    setEffect(false);
}

void GUIMustLotteryItem::cover(std::string_view icon, const Vector2& size) const {
    llMask->SetVisible(true);
    siMaskIcon->SetImage(icon);
    siMaskIcon->SetWidth(pixels(size.x));
    siMaskIcon->SetHeight(pixels(size.y));
}

} // namespace gamelayer::client
