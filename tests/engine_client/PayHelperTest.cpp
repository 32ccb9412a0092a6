/*
 * Asks whether the player can pay a price and follows the dialog that appears when the money is
 * short. canPay calls checkMoney and ties the answer to the dialog, and confirm then presses its
 * right button. What happens next depends on the currency and on the plugin: the app shop, the
 * recharge screen or nothing. Recorded host calls show which one was opened.
 */
#include "engine_base/define/MoneyType.h"
#include "engine_client/data/PlayerWallet.h"
#include "engine_client/event/GameEvents.h"
#include "engine_client/util/PayHelper.h"
#include "support/ClientTest.h"

namespace gamelayer::client {
namespace {

using namespace test;
using namespace testing;

class ClientPayHelper : public ClientTest {
protected:
    // The wallet is filled before a game starts, so the first game already finds 70 golds.
    ClientPayHelper() { rig.host().game().belongings->wallet.golds = 70; }

    bool canPay(int type, double price) {
        std::optional<bool> answer;
        rig.game().payHelper().checkMoney(type, price, [&](bool isEnough) { answer = isEnough; });
        // The answer must have come by the time checkMoney returns, or value() throws. The dialog
        // is shown exactly when the answer is no.
        EXPECT_EQ(windows.isShown("CustomDialog"), !answer.value());
        return *answer;
    }
    void confirm() {
        EXPECT_TRUE(windows.tap("CustomDialog-Right-Button"));
        EXPECT_FALSE(windows.isShown("CustomDialog"));
    }

    standin::client::Windows& windows = rig.windows();
};

TEST_F(ClientPayHelper, AShortWalletShowsWhatIsMissingAndLeadsToTheShop) {
    startGame();
    EXPECT_TRUE(canPay(MoneyType::Golds, 70));
    // No count has been set for type 4, and such a currency is not refused at any price tried
    // here. The tests below set it to 0 first to run short.
    EXPECT_TRUE(canPay(4, 1'000'000));
    EXPECT_FALSE(canPay(MoneyType::Golds, 100));

    // The missing amount is shown, not the price: 100 less the 70 in the wallet is 30.
    EXPECT_THAT(windows.shownTexts("CustomDialog"),
                IsSupersetOf({"Not enough money", "30", "Go to the shop to get more?"}));
    EXPECT_EQ(windows["CheckMoneyContent-Currency-Icon"].image, "set:app_shop.json image:app_shop_gold");
    confirm();
    EXPECT_THAT(rig.calls("showAppShop"), ElementsAre(Call("showAppShop(-1)")));
}

TEST_F(ClientPayHelper, MissingDiamondsLeadToTheRechargeScreen) {
    std::size_t openedBeforeEvent = 0;
    // The count is taken inside the event, so a value of 1 proves that the host's recharge screen
    // was opened before the event was raised.
    startGame().gameEvents().GoRechargeEvent.registerCallBack(
        [&] { openedBeforeEvent = rig.calls("onRecharge").size(); });
    EXPECT_FALSE(canPay(MoneyType::Diamonds, 5));
    EXPECT_THAT(windows.shownTexts("CustomDialog"), Contains("Go back to the app to top up?"));
    confirm();

    EXPECT_THAT(rig.calls("onRecharge"), ElementsAre(Call("onRecharge(1)")));
    EXPECT_EQ(openedBeforeEvent, 1);
    EXPECT_THAT(rig.calls("showAppShop"), IsEmpty());
}

TEST_F(ClientPayHelper, APluginKeepsTheShopClosedOnlyForItsOwnGame) {
    ClientGame& game = startGame();
    // Returning false for type 4 keeps the shop closed. The callback ends with its game, while the
    // icon registered next to it is still used in the following one.
    game.gameEvents().GoAppShopEvent.registerCallBack([](int type) { return type != 4; });
    game.payHelper().registerMoneyIcon(4, "shell");
    game.playerWallet().setMoneyCount(4, 0);
    EXPECT_FALSE(canPay(4, 1));
    confirm();
    EXPECT_THAT(rig.calls("showAppShop"), IsEmpty());

    rig.destroyGame();
    startGame().playerWallet().setMoneyCount(4, 0);
    EXPECT_FALSE(canPay(4, 1));
    EXPECT_EQ(windows["CheckMoneyContent-Currency-Icon"].image, "shell");
    confirm();
    EXPECT_THAT(rig.calls("showAppShop"), SizeIs(1));
}

// The host action of type 3 turns recharging off, and this holds in the next game too. The dialog
// then has only its message and one button, and confirming just closes it.
TEST_F(ClientPayHelper, OnceTheAppOffersNoRechargeTheDialogOnlyTells) {
    startGame();
    rig.raise<host::client::GameActionTriggerEvent>(3, "");
    rig.destroyGame();
    startGame();
    EXPECT_FALSE(canPay(MoneyType::Diamonds, 5));

    EXPECT_EQ(windows["CustomDialog-Content-Text"].text, "Not enough money");
    EXPECT_FALSE(windows.isShown("CustomDialog-Left-Button"));
    confirm();
    EXPECT_THAT(rig.calls("onRecharge"), IsEmpty());
}

} // namespace
} // namespace gamelayer::client
