/*
 * Fills a reward cell and lets it grow to its full size in timed steps. The setters put board,
 * mask, effect and count in place at once, then pass a resize function to `grow`, whose timer
 * calls it with a rising share of the cell. The picture is fitted anew at each step, because its
 * window has just changed size. All of this works on the windows that `onLoad` looks up, so
 * loading comes first.
 */
#include "engine_client/activity/reward/GUICommonActivityRewardItem.h"

#include <algorithm>

#include "engine_client/activity/UIHelper.h"
#include "engine_client/activity/reward/ResultEntry.h"
#include "engine_client/activity/reward/RewardLook.h"
#include "engine_client/util/Lang.h"

namespace gamelayer::client {
namespace {

// Many short steps, so that the growth takes as long at any frame rate.
constexpr int growthSteps = 20;
// With twenty steps the growth lasts about 160 ms.
constexpr Millis growthPeriod = 8ms;

// As shares of the cell.
constexpr double pictureSize = 0.89;
constexpr double luckyPictureSize = 0.9;
constexpr double maskOverhang = 0.1;
constexpr double luckyLabelY = -0.35;

constexpr Rgba luckyLabelColor{1, 217.0 / 255, 77.0 / 255, 1};

void setShare(const Window& window, double share) {
    window->SetWidth(relative(share));
    window->SetHeight(relative(share));
}

} // namespace

void GUICommonActivityRewardItem::onLoad() {
    siIcon = getChildWindowByName<StaticImage>(childName("Icon"));
    siBg = getChildWindowByName<StaticImage>(childName("Bg"));
    siMask = getChildWindowByName<StaticImage>(childName("Mask"));
    siSelect = getChildWindowByName<StaticImage>(childName("Select"));
    llEffectClip = getChildWindowByName<Layout>(childName("Effect-Clip"));
    siEffect = getChildWindowByName<StaticImage>(childName("Effect"));
    siEffectMask = getChildWindowByName<StaticImage>(childName("Effect-Mask"));
    stNum = getChildWindowByName<StaticText>(childName("Num"));
    stName = getChildWindowByName<StaticText>(childName("Name"));

    for (const StaticImage& image : {siMask, siSelect, siEffect}) image->SetVisible(false);
    // Only `setRewardData` stores a reward, so cells filled by `setLotteryResult` or
    // `setLuckyValue` ignore taps.
    onTap(root, [this] {
        if (clickItem && reward) clickItem(*reward, root);
    });
}

void GUICommonActivityRewardItem::setRewardData(const RewardItem& data, bool anim) {
    // The address is kept for later taps, not a copy, so the row must outlive the cell.
    reward = &data;
    SetIcon(data);
    showFrame(data);
    if (anim) popIn(data);
}

void GUICommonActivityRewardItem::setLotteryResult(const RewardItem& data) {
    showFrame(data);
    // `showFrame` leaves the effect hidden for a reward that names none; a won reward shows the
    // window regardless.
    siEffect->SetVisible(true);
    popIn(data);
}

void GUICommonActivityRewardItem::setLuckyValue(const LuckyValueEntry& data) {
    stName->SetText(game.lang().getString("lucky.lottery.ui.luckyValue"));
    stName->SetArea({}, relative(luckyLabelY), {}, {});
    stName->SetTextColor(luckyLabelColor);
    RewardLook::showCount(game, stNum, data.numLang);
    siBg->SetImage(RewardLook::boardImage(data.quality));

    // Board and effect are collapsed here, so that neither shows at its old size before the first
    // step.
    setShare(siBg, 0);
    setShare(siEffect, 0);
    siEffect->SetYPosition({});
    // It starts a step behind the other cells, and so ends a little smaller.
    grow(0, [this, image = data.image](double size) {
        // The image name was captured by value, since the caller's entry may be gone when the
        // later steps run.
        setShare(siIcon, std::min(size, luckyPictureSize));
        for (const StaticImage& window : {siBg, siEffectMask, siEffect}) setShare(window, size);
        siEffect->SetYPosition(relative(-size / 2));
        UIHelper::setImageAdjustSize(game, siIcon, image);
    });
}

void GUICommonActivityRewardItem::SetIcon(const RewardItem& data) const {
    RewardLook::showPicture(game, siIcon, data);
}

void GUICommonActivityRewardItem::showFrame(const RewardItem& data) const {
    RewardLook::showMask(siMask, data);
    RewardLook::showCount(game, stNum, data.numLang);
    RewardLook::showEffect(siEffect, data);
    siBg->SetImage(RewardLook::boardImage(data.quality));
}

void GUICommonActivityRewardItem::popIn(const RewardItem& data) {
    for (const Window& window : std::initializer_list<Window>{siIcon, siBg, siMask, llEffectClip}) {
        window->SetArea({}, {}, {}, {});
    }
    // Steps 1 to 20 give shares from 0.05 to 1. The picture stops at 0.89, reached at step 18
    // (0.9), while the mask ends at 1.1 and so overlaps the board's edge. `data` is captured by
    // reference and must last until the final step.
    grow(1, [this, &data](double size) {
        setShare(siIcon, std::min(size, pictureSize));
        setShare(siBg, size);
        setShare(siMask, size + maskOverhang);
        setShare(llEffectClip, size);
        SetIcon(data);
    });
}

void GUICommonActivityRewardItem::grow(int firstStep, std::function<void(double)> resize) {
    // The counter sits behind a pointer because the lambda's call is const, and so that copies of
    // the lambda share one count.
    const auto takeStep = [step = std::make_shared<int>(firstStep), apply = std::move(resize)] {
        apply(static_cast<double>((*step)++) / growthSteps);
    };
    addTimer(every(growthPeriod, takeStep, growthSteps));
}

} // namespace gamelayer::client
