#pragma once

#include <functional>
#include <map>

#include "engine_server/activity/PlayerDataCache.h"

namespace gamelayer::server {

class PayHelper;

/// Takes the price of a draw or an opening, in the platform's currencies or in the mode's own.
class ActivityPayments {
public:
    /// Spends one of the mode's own currencies; true if the player has paid.
    using PayFunction = std::function<bool(BasePlayer&, int uniqueId, int coinId, double price)>;
    /// Gives what was bought, or answers false to have the order rolled back. Much may have changed since the request,
    /// so it looks up anew what it needs in the document. Goods cannot be taken back: once it has given any, it must
    /// neither fail nor answer false.
    using Deliver = std::function<bool(const Participant& buyer)>;

    ActivityPayments(PayHelper& payHelper, const PlayerDataCache& playerData) : pay(payHelper), documents(playerData) {}

    void registerPayFunction(int coinId, PayFunction function) { payFunctions[coinId] = std::move(function); }
    /// Nothing happens if he cannot pay, if a payment of his with that id is under way, or if nobody knows the coin.
    void payMoney(BasePlayer& player, int uniqueId, int coinId, double price, Deliver deliver);

private:
    PayHelper& pay;
    const PlayerDataCache& documents;
    std::map<int, PayFunction> payFunctions;
};

} // namespace gamelayer::server
