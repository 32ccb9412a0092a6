/*
 * Compares the player's balance with a price, reports the result through a callback, and on a
 * shortfall first opens a dialog that can lead to recharge or to the shop. The route depends on
 * the currency: diamonds go to the app's recharge, and anything else to the app shop. The icons
 * and the recharge switch live in the client's process state, so a change made here is also seen
 * by a helper that is created later for the same client.
 */
#include "engine_client/util/PayHelper.h"

#include "engine_base/define/MoneyType.h"
#include "engine_client/ClientGame.h"
#include "engine_client/ProcessState.h"
#include "engine_client/data/PlayerWallet.h"
#include "engine_client/event/GameEvents.h"
#include "engine_client/ui/layout/CustomDialog.h"
#include "engine_client/ui/layout/GUICheckMoneyContent.h"
#include "engine_client/util/ClientHelper.h"
#include "engine_client/util/Lang.h"
#include "host/client/ClientHostApi.h"
#include "host/client/gui/WindowApi.h"

namespace gamelayer::client {

PayHelper::PayHelper(ClientGame& clientGame) : game(clientGame), state(clientGame.client().state()) {}

void PayHelper::checkMoney(int type, double price, const std::function<void(bool)>& callback) {
    const double balance = game.playerWallet().getMoneyByCoinId(type);
    // An exact balance is enough: 100 pays a price of 100, while 70 opens the dialog with 30
    // missing.
    const bool canPay = balance >= price;
    if (!canPay) showLackOfMoney(type, price - balance);
    callback(canPay);
}

void PayHelper::showLackOfMoney(int type, double missing) {
    const std::string headline = game.lang().getString("lack_of_money");
    // With recharge off, the dialog shows just the headline and gets no listener that leads on to
    // recharge or shop.
    if (!isEnableRecharge()) return game.customDialog().builder().setContentText(headline).setLeftText().show();

    GUICheckMoneyContent& content = game.checkMoneyContent();
    content.setCurrencyInfo(getMoneyIcon(type), missing);
    content.setContentText(game.lang().getString(type == MoneyType::Diamonds ? "gui_need_back_platform_top_up"
                                                                             : "gui_dialog_tip_content_go_app_shop"));
    game.customDialog()
        .builder()
        .setTitleText(headline)
        .setContentView(content)
        .setRightClickListener([this, type] { goGetMore(type); })
        .show();
}

void PayHelper::goGetMore(int type) {
    if (type == MoneyType::Diamonds) {
        game.clientHelper().onRecharge(ClientHelper::diamondRecharge);
        game.gameEvents().GoRechargeEvent.invoke();
    } else if (game.gameEvents().GoAppShopEvent.invoke(type)) {
        game.host().windows().rootLayout().showAppShop(host::client::RootGuiLayout::anyShopPage);
    }
}

std::string PayHelper::getMoneyIcon(int type) const {
    // Looked up with find because the index operator would add an empty icon to the shared map for
    // each unknown coin.
    const auto found = state.moneyIcons.find(type);
    return found != state.moneyIcons.end() ? found->second : std::string{};
}

void PayHelper::registerMoneyIcon(int type, std::string icon) {
    // A second registration for the same coin replaces the first.
    state.moneyIcons[type] = std::move(icon);
}

void PayHelper::disableRecharge() {
    state.isRechargeEnabled = false;
}

bool PayHelper::isEnableRecharge() const {
    return state.isRechargeEnabled;
}

} // namespace gamelayer::client
