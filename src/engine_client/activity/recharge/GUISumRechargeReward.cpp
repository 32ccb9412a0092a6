/*
 * Fills a cell with one row of the recharge table, and turns a tap on its icon into an event that
 * carries the row. `onLoad` must have found the windows before `setRewardItem` draws into them.
 * The row is kept by pointer for later taps, which do nothing until one is set.
 */
#include "engine_client/activity/recharge/GUISumRechargeReward.h"

#include "engine_base/config/SumRechargeConfig.h"
#include "engine_client/event/GameEvents.h"
#include "engine_client/util/Lang.h"

namespace gamelayer::client {
namespace {

// Text of at most two characters counts as a placeholder, and so does an empty cell.
bool namesImage(std::string_view cell) {
    constexpr std::size_t longestPlaceholder = 2;
    return cell.size() > longestPlaceholder;
}

} // namespace

void GUISumRechargeReward::onLoad() {
    siIconBg = getChildWindowByName<StaticImage>(childName("Icon-Bg"));
    siIcon = getChildWindowByName<StaticImage>(childName("Icon"));
    siEffect = getChildWindowByName<StaticImage>(childName("Effect"));
    stCount = getChildWindowByName<StaticText>(childName("Count"));
    stName = getChildWindowByName<StaticText>(childName("Name"));
    onTap(siIcon, [this] {
        if (reward) game.gameEvents().SumRechargeShowItemDetailEvent.invoke(*reward);
    });
}

void GUISumRechargeReward::setRewardItem(const SumRechargeReward& row) {
    reward = &row;
    if (namesImage(row.Background)) siIconBg->SetImage(row.Background);
    if (namesImage(row.Icon)) {
        siIcon->SetImage(row.Icon);
    } else {
        // Without an image of its own the reward shows its item's icon.
        siIcon->showItemIcon(row.itemId(), row.Meta);
    }
    siEffect->SetEffectName(row.Effect);
    stCount->SetText('x' + row.Count);
    stName->SetText(game.lang().getString(row.NameLang));
    shiftChildren(row.OffsetX, row.OffsetY);
}

void GUISumRechargeReward::shiftChildren(double x, double y) const {
    // Only the relative part moves: a share of 0.1 turns {0.25, 10} into {0.35, 10}, and the pixel
    // offset stays.
    const auto shifted = [](Dim position, double share) { return Dim{position.scale + share, position.offset}; };
    for (int index = 0; index < root->GetChildCount(); ++index) {
        const Window child = getChildWindow(index);
        child->SetXPosition(shifted(child->GetXPosition(), x));
        child->SetYPosition(shifted(child->GetYPosition(), y));
    }
}

} // namespace gamelayer::client
