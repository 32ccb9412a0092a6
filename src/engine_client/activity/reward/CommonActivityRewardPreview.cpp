/*
 * Builds and shows one reusable pop-up of rewards or a notice. The builder's setters write
 * straight into a single hidden or open screen, so the state of a chain lives in that screen and
 * not in the builder. builder clears what the last use left, the setters fill in cells, texts and
 * the listener, and show opens the result. Closing an open pop-up clears it again.
 */
#include "engine_client/activity/reward/CommonActivityRewardPreview.h"

#include <algorithm>

#include "engine_client/activity/reward/GUICommonActivityRewardItem.h"
#include "engine_client/activity/reward/RewardLook.h"
#include "engine_client/ui/IGUIGridView.h"
#include "engine_client/ui/IGUILayout.h"
#include "engine_client/util/Lang.h"
#include "engine_client/util/SoundUtil.h"

namespace gamelayer::client {
namespace {

using RewardLook::popupCellSize;

constexpr int cellsPerRow = 5;
constexpr double cellSpace = 16;
constexpr Vector2 twoRows{486, 184};
/// Half of the third row shows that the list scrolls.
constexpr Vector2 manyRows{486, 244};
constexpr Dim noticeY = pixels(40);

// Up to five rewards get a box that just fits them: three take three cells and two gaps, 32 in
// all. Six to ten take two full rows, and from eleven on the box stays at its largest. No rewards
// give a width of zero, since the gap count is kept from going below zero.
Vector2 listSize(int count) {
    if (count > 2 * cellsPerRow) return manyRows;
    if (count > cellsPerRow) return twoRows;
    return {popupCellSize * count + cellSpace * std::max(count - 1, 0), popupCellSize};
}

void showTip(const StaticText& tip, std::string_view text) {
    if (text.empty()) return;
    tip->SetText(text);
    tip->SetVisible(true);
}

} // namespace

/// The screen behind the builder, which alone sees it.
class UICommonActivityRewardPreview final : public IGUILayout {
public:
    using IGUILayout::IGUILayout;

    /// It closes whatever the UI lock says.
    void hide(bool /*force*/ = false) override {
        // A pop-up that is not open is left alone, so a hide in the middle of a chain does not
        // wipe what the setters have prepared.
        if (!isShow()) return;
        root->SetVisible(false);
        reset();
    }

    // Needs the windows and the position that onLoad finds, which is why onLoad calls it last.
    void reset() {
        if (gvRewards) gvRewards->clearItems();
        llRewards->SetYPosition(rewardLayoutPos);
        sureClickListener = {};
        for (const StaticText& tip : {stTopTip, stBottomTip}) {
            tip->SetText("");
            tip->SetVisible(false);
        }
        stTitle->SetText(game.lang().getString("common.activity.reward.preview.title"));
    }

    void addCell(const RewardItem& reward) {
        if (!gvRewards) return;
        const auto cell = makeWidget<GUICommonActivityRewardItem>(game, GUICommonActivityRewardItem::layoutFile);
        cell->setArea({}, {}, pixels(popupCellSize), pixels(popupCellSize));
        cell->setRewardData(reward);
        cell->SetEffectMask(RewardLook::popupEffectMask);
        gvRewards->addItem(cell);
    }

    // Public because the builder's setters write to them directly.
    StaticText stTitle, stTopTip, stBottomTip;
    Layout llRewards;
    Callback<> sureClickListener;

private:
    void onLoad() override {
        stTitle = getChildWindow<StaticText>(childName("Title"));
        stTopTip = getChildWindow<StaticText>(childName("Top-Tip"));
        stBottomTip = getChildWindow<StaticText>(childName("Bottom-Tip"));
        llRewards = getChildWindow<Layout>(childName("Reward-Layout"));
        // Read before anything can move the list, so that reset can undo setRewardLayoutYPos and
        // setCenterTip.
        rewardLayoutPos = llRewards->GetYPosition();

        gvRewards = std::make_unique<IGUIGridView>(game, childName("Reward-List"), llRewards);
        gvRewards->getRoot()->SetHorizontalAlignment(HorizontalAlignment::Center);
        gvRewards->getRoot()->SetVerticalAlignment(VerticalAlignment::Center);
        // Cuts the third row off at the edge of the box, so that it shows in part.
        gvRewards->getRoot()->SetClipChild(true);
        gvRewards->setConfig(cellSpace, cellSpace, cellsPerRow);

        const auto btnSure = getChildWindow<Button>(childName("Sure"));
        btnSure->SetText(game.lang().getString("common.activity.sure"));
        onTap(btnSure, [this] { onSure(); });
        onTap(getChildWindow<StaticImage>(childName("Close")), [this] { hide(); });
        reset();
    }

    void onSure() {
        // A copy, since the listener may reset the pop-up.
        const Callback<> listener = sureClickListener;
        // Closing also resets. A listener that fills this same pop-up for its next use must
        // therefore return true, or hide wipes the new content at once.
        if (!listener || !listener()) hide();
        game.soundUtil().playSound(SoundType::ClosePanel);
    }

    std::unique_ptr<IGUIGridView> gvRewards;
    Dim rewardLayoutPos;
};

void CommonActivityRewardPreview::initCommonActivityRewardPreview() {
    if (!screen) screen = makeLayout<UICommonActivityRewardPreview>(game, "CommonActivityRewardPreview.json");
}

CommonActivityRewardPreview& CommonActivityRewardPreview::builder() {
    screen->reset();
    return *this;
}

// Sizes the box by the number of ids, then adds the cells to those already there. A second call
// without builder in between therefore lengthens the list, while the box fits the last call alone.
CommonActivityRewardPreview& CommonActivityRewardPreview::setRewardView(const std::vector<int>& rewardIds) {
    const Vector2 size = listSize(static_cast<int>(rewardIds.size()));
    screen->llRewards->SetWidth(pixels(size.x));
    screen->llRewards->SetHeight(pixels(size.y));
    for (const int id : rewardIds) {
        if (const RewardItem* reward = rewards.getRewardById(id)) screen->addCell(*reward);
    }
    return *this;
}

// An unknown group is treated as an empty list, which gives the box no width.
CommonActivityRewardPreview& CommonActivityRewardPreview::setRewardViewByGroupId(const RowId& groupId) {
    std::vector<int> rewardIds;
    if (const RewardGroup* group = rewards.getRewardGroupById(groupId)) {
        for (const RewardGroupEntry& entry : *group) rewardIds.push_back(entry.reward.rewardId);
    }
    return setRewardView(rewardIds);
}

CommonActivityRewardPreview& CommonActivityRewardPreview::setRewardLayoutYPos(Dim y) {
    screen->llRewards->SetYPosition(y);
    return *this;
}

CommonActivityRewardPreview& CommonActivityRewardPreview::setTitleText(std::string_view key) {
    if (!key.empty()) screen->stTitle->SetText(game.lang().getString(key));
    return *this;
}

CommonActivityRewardPreview& CommonActivityRewardPreview::setTopTip(std::string_view text) {
    showTip(screen->stTopTip, text);
    return *this;
}

CommonActivityRewardPreview& CommonActivityRewardPreview::setBottomText(std::string_view text) {
    showTip(screen->stBottomTip, text);
    return *this;
}

// The order matters: a setRewardView before this call loses its height, while one after it sets
// the height again. The list stays at the notice's position until the next reset.
CommonActivityRewardPreview& CommonActivityRewardPreview::setCenterTip(std::string_view text) {
    screen->llRewards->SetHeight({});
    return setRewardLayoutYPos(noticeY).setTopTip(text);
}

CommonActivityRewardPreview& CommonActivityRewardPreview::setSureClickListener(Callback<> listener) {
    screen->sureClickListener = std::move(listener);
    return *this;
}

void CommonActivityRewardPreview::show() {
    screen->show();
    game.soundUtil().playSound(SoundType::OpenPanel);
}

void CommonActivityRewardPreview::hide() {
    screen->hide();
}

bool CommonActivityRewardPreview::isShow() const {
    return screen && screen->isShow();
}

void CommonActivityRewardPreview::setAlwaysOnTop(bool isTop) {
    screen->setAlwaysOnTop(isTop);
}

} // namespace gamelayer::client
