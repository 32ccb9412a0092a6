/*
 * Fills an activity's panel with its texts, its main reward and price, a countdown and, where
 * there is one, the chest column. `onLoad` sets up the fixed parts and starts the timer of the
 * countdown. Ticks and refreshes are passed on to the chest column, which calls back after a
 * redraw so that the red point is checked again. The main reward appears either as a model or as a
 * picture, and showing one puts the other away.
 */
#include "engine_client/activity/window/GUICommonActivityPanel.h"

#include <algorithm>

#include "engine_client/activity/RemainingTime.h"
#include "engine_client/activity/UIHelper.h"
#include "engine_client/activity/window/GUICommonActivityChestGroup.h"
#include "engine_client/activity/window/UICommonActivityLayout.h"

namespace gamelayer::client {
namespace {

constexpr Vector2 rewardPictureBox{250, 250};
constexpr double priceIconShare = -0.3;
constexpr double hiddenPrice = -1;

// A cell of no more bytes than these is a placeholder, such as "#".
constexpr std::size_t actorPlaceholder = 7;
// The limits count bytes, and a name must be longer than its limit to be used: 8 bytes for a
// model, 11 for an image.
constexpr std::size_t imagePlaceholder = 10;

} // namespace

void GUICommonActivityPanel::onLoad() {
    const Activity& row = activity->config;
    // Fetched first, because `showRewardDetail` and the touch handlers below work on it.
    awActor = part<ActorWindow>("Actor");
    setVisible(false);
    root->SetBackImage(row.background);
    fillParent(root);
    setText("Title", row.titleLang);
    setText("Desc", row.descLang);

    onChildLoad();
    showRewardDetail();
    addTimer(every(1s, [this] { onSecondTick(); }));

    const Window slideBlock = part("Actor-Slide-Block");
    onMouseEvent(slideBlock, GUIEvent::TouchDown, [this](Vector2 position) { awActor->TouchDown(position); });
    onMouseEvent(slideBlock, GUIEvent::TouchMove, [this](Vector2 position) { awActor->TouchMove(position); });
    // An activity whose group id finds nothing gets no column; `wChestGroup` then stays null,
    // hence the checks before its use.
    if (const ActivityChestGroup* group = chestGroup()) addChests(*group);
}

void GUICommonActivityPanel::addChests(const ActivityChestGroup& group) {
    wChestGroup = makeChild<GUICommonActivityChestGroup>("CommonActivityChestGroup.json", services, activity, group,
                                                         [this] { checkRedPoint(); });
    wChestGroup->placeIn(root);
}

void GUICommonActivityPanel::onTick() {
    if (wChestGroup) wChestGroup->onTick();
}

void GUICommonActivityPanel::refresh() {
    onRecordChanged();
    if (wChestGroup) wChestGroup->updateChests();
}

void GUICommonActivityPanel::onSecondTick() const {
    // A missing time counts as 0 and leaves the text alone. Otherwise the shared activity's own
    // value is lowered, so other holders see it too; the last step goes from 1 to 0.
    if (activity->lastTime.value_or(0) <= 0) return;
    part("Time")->SetText(remainingTimeText(game.lang(), --*activity->lastTime));
}

void GUICommonActivityPanel::showRewardDetail() const {
    const RewardItem* reward = services.tables.rewards.getRewardById(activity->config.mainRewardId);
    // Without a row for the main reward, name, price and picture stay untouched, and the red point
    // is not checked here.
    if (!reward) return;
    setText("Name", reward->name);
    showPrice(*reward);
    if (activity->config.actor.size() > actorPlaceholder) {
        showModel();
    } else {
        showPicture();
    }
    checkRedPoint();
}

void GUICommonActivityPanel::showPrice(const RewardItem& reward) const {
    const auto icon = part<StaticImage>("Price-Icon");
    if (reward.priceIcon.empty()) return icon->SetImage("");

    const Window price = part("Price");
    // A missing price and -1 both mean none, while 0 is a price and is shown.
    const bool hasPrice = reward.price.value_or(hiddenPrice) != hiddenPrice;
    icon->SetImage(hasPrice ? reward.priceIcon : "");
    price->SetText(hasPrice ? toText(*reward.price) : "");
    // Half the text's width is added to the fixed share, so a longer price pushes the icon further
    // left: 20 pixels for a text of 40.
    if (hasPrice) icon->SetXPosition({priceIconShare, -price->GetTextExtent(toText(*reward.price)) / 2});
}

void GUICommonActivityPanel::showModel() const {
    if (!awActor) return;
    const Activity& row = activity->config;
    part("Image")->SetVisible(false);
    // Only the pixel part is replaced; the share set by the layout stays.
    awActor->SetXPosition({awActor->GetXPosition().scale, row.actorXOffset.value_or(0)});
    awActor->SetYPosition({awActor->GetYPosition().scale, row.actorYOffset.value_or(0)});
    if (row.actorScale) awActor->SetWidth(pixels(*row.actorScale));
    awActor->SetActor1(row.actor, "idle");
    awActor->SetRotateY(row.actorRotate.value_or(0));
    // Parts and ids are paired by index, and the surplus of the longer list is ignored: three
    // parts with two ids set two.
    for (std::size_t index = 0; index < std::min(row.actorBody.size(), row.actorBodyId.size()); ++index) {
        awActor->UseBodyPart(row.actorBody[index], row.actorBodyId[index]);
    }
}

void GUICommonActivityPanel::showPicture() const {
    const Activity& row = activity->config;
    awActor->RemoveActor();
    part<StaticImage>("Image-Box")->SetImage(row.imageBox.size() > imagePlaceholder ? row.imageBox : "");
    const auto picture = part<StaticImage>("Image");
    // `showModel` hides this window, so it has to be shown again here.
    picture->SetVisible(true);
    if (row.mainRewardImage.size() > imagePlaceholder) {
        UIHelper::setImageAdjustSize(game, picture, row.mainRewardImage, rewardPictureBox);
    } else {
        picture->SetImage("");
    }
}

void GUICommonActivityPanel::setText(std::string_view partName, std::string_view key) const {
    part(partName)->SetText(game.lang().getString(key));
}

void GUICommonActivityPanel::checkRedPoint() const {
    window.checkRedPoint(activity->config.id);
}

const ActivityChestGroup* GUICommonActivityPanel::chestGroup() const {
    return services.tables.chests.getChestGroupById(activity->config.chestGroupId);
}

} // namespace gamelayer::client
