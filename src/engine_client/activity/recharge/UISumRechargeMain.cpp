/*
 * Keeps the icon in step with the player's tier: a "ShowSumRecharge" message with a tier picks the
 * layout, dresses the icon and shows it, and one without a tier hides it.
 */
#include "engine_client/activity/recharge/UISumRechargeMain.h"

namespace gamelayer::client {

void UISumRechargeMain::onLoad() {
    constexpr std::string_view owner = "SumRechargeMain";
    btnIcon = requireChild<Button>(owner, "Icon");
    siEffect = requireChild<StaticImage>(owner, "Effect");
    onTap(btnIcon, [this] {
        // Until setWindow has been called, a tap does nothing.
        if (window) window->show();
    });
}

void UISumRechargeMain::registerEvents() {
    registerDataCallBack(
        "ShowSumRecharge", [this](Payload& payload) { onShowSumRecharge(tierOf(payload)); }, PayloadForm::KeyValue);
}

void UISumRechargeMain::onShowSumRecharge(const SumRechargeTier* tier) {
    if (!tier) return hide();
    // Comes before onShow, which dresses the windows of this layout.
    useLayout(tier->MainUIName);
    // Prepared apart from showing, so that an icon which is visible already takes the new look too.
    onShow(tier->Id);
    show();
}

void UISumRechargeMain::onShow(const ShowParams& id) {
    const SumRechargeTier* tier = findTier(id);
    if (!tier) return;
    setButtonImage(btnIcon, tier->MainIcon);
    siEffect->SetEffectName(tier->MainIconEffect);
}

} // namespace gamelayer::client
