/*
 * Takes a payment and then has the goods delivered. Coins up to PayType::Currency go through the
 * pay helper, others through the function registered for them.
 */
#include "engine_server/activity/ActivityPayments.h"

#include "engine_server/pay/PayHelper.h"
#include "engine_server/player/BasePlayer.h"

namespace gamelayer::server {

void ActivityPayments::payMoney(BasePlayer& player, int uniqueId, int coinId, double price, Deliver deliver) {
    const auto onPaid = [this, deliver = std::move(deliver)](BasePlayer& buyer) {
        // Looked up when the payment completes, not when it starts. Without a document nothing is
        // delivered and the answer is false.
        const auto document = documents.find(buyer.userId);
        return document && deliver({buyer, *document});
    };
    if (coinId <= PayType::Currency) return pay.payMoney(player, uniqueId, coinId, price, onPaid);

    const auto found = payFunctions.find(coinId);
    // A copy, since the function may replace itself.
    const PayFunction spend = found != payFunctions.end() ? found->second : nullptr;
    if (spend && spend(player, uniqueId, coinId, price)) onPaid(player);
}

} // namespace gamelayer::server
