#include "engine_server/activity/ActivityPayments.h"

#include "engine_base/Guard.h"
#include "engine_server/pay/PayHelper.h"
#include "engine_server/player/BasePlayer.h"

namespace gamelayer::server {

void ActivityPayments::payMoney(BasePlayer& player, int uniqueId, int coinId, double price, Deliver deliver) {
    const auto onPaid = [this, deliver = std::move(deliver)](BasePlayer& buyer) {
        const auto document = documents.find(buyer.userId);
        return document && deliver({buyer, *document});
    };
    if (coinId == PayType::Currency) {
        // The game currency is taken at once and has no order to roll back: a delivery that fails gives it back.
        return pay.payMoney(player, uniqueId, coinId, price, [this, price, onPaid](BasePlayer& buyer) {
            bool isDelivered = false;
            guard.run("CommonActivity", [&] { isDelivered = onPaid(buyer); });
            if (!isDelivered) buyer.addCurrency(price);
            return isDelivered;
        });
    }
    if (coinId < PayType::Currency) return pay.payMoney(player, uniqueId, coinId, price, onPaid);

    const auto found = payFunctions.find(coinId);
    // A copy, since the function may replace itself.
    const PayFunction spend = found != payFunctions.end() ? found->second : nullptr;
    if (spend && spend(player, uniqueId, coinId, price)) onPaid(player);
}

} // namespace gamelayer::server
