/*
 * Answers a "SumRechargeResult" message by opening a screen with the granted tier's main picture,
 * in the layout that the tier names; a message without a tier is ignored, and both buttons just
 * close the screen.
 */
#include "engine_client/activity/recharge/UISumRechargeResult.h"

#include "engine_client/event/GameEvents.h"
#include "engine_client/util/Lang.h"

namespace gamelayer::client {

void UISumRechargeResult::onLoad() {
    constexpr std::string_view owner = "SumRechargeResult";
    onTap(requireChild<Button>(owner, "Close"), [this] { hide(); });
    picture = {requireChild<StaticImage>(owner, "Image"), requireChild<ActorWindow>(owner, "Actor")};
    const Button btnConfirm = requireChild<Button>(owner, "Confirm");
    btnConfirm->SetText(game.lang().getString("sum.recharge.result.confirm"));
    onTap(btnConfirm, [this] { hide(); });
}

void UISumRechargeResult::registerEvents() {
    registerDataCallBack(
        "SumRechargeResult", [this](Payload& payload) { onSumRechargeResult(tierOf(payload)); }, PayloadForm::KeyValue);
}

void UISumRechargeResult::onSumRechargeResult(const SumRechargeTier* tier) {
    if (!tier) return;
    useLayout(tier->ResultUIName);
    show(tier->Id);
}

void UISumRechargeResult::onShow(const ShowParams& id) {
    // Done before the lookup, so the recharge window goes even if the id has no tier. Listeners
    // hear of the result before the picture is set.
    window->hide();
    const SumRechargeTier* tier = findTier(id);
    if (!tier) return;
    game.gameEvents().SumRechargeResultEvent.invoke(tier->Id);
    picture.show(tier->LayoutMainImage);
}

} // namespace gamelayer::client
