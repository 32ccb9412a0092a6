#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "host/server/Wallet.h"
#include "standin/platform/WebPlatform.h"

namespace gamelayer::standin {

/// The users' diamonds and golds, their orders and what they have recharged.
class PayService {
public:
    // The currencies as the service numbers them.
    static constexpr int diamonds = 0;
    static constexpr int golds = 2;

    enum class OrderState { Open, Consumed, RolledBack };

    struct Order {
        std::string orderId;
        UserId userId;
        int goodsId = 0;
        /// What was taken, and what a rollback gives back.
        host::Balances price;
        OrderState state = OrderState::Open;
    };

    explicit PayService(WebPlatform& platform);

    /// Every user starts with nothing.
    host::Balances& balances(UserId user) { return wallets[user]; }
    /// The diamonds that he has bought with real money. Raising it adds nothing to his balances.
    std::int64_t& rechargeTotal(UserId user) { return recharged[user]; }

    /// Takes the price, rounded up and blue diamonds first, and gives the id of the open order. None if he lacks it.
    std::optional<std::string> purchase(UserId user, int goodsId, int currency, double quantity);
    /// Consumes an open order, or rolls it back.
    void dispose(UserId user, std::string_view orderId, bool isConsume);

    /// Oldest first.
    const std::vector<Order>& orders() const { return book; }
    /// Disposals of orders that were unknown, another user's or ended already. Each is a fault of the layer.
    const std::vector<std::string>& breaches() const { return wrongDisposals; }
    /// For a test that makes them on purpose.
    std::vector<std::string> takeBreaches() { return std::exchange(wrongDisposals, {}); }

private:
    WebReply servePurchase(const WebRequest& request);
    bool hasConsumedDiamonds(UserId user) const;

    std::map<UserId, host::Balances> wallets;
    std::map<UserId, std::int64_t> recharged;
    std::vector<Order> book;
    std::vector<std::string> wrongDisposals;
};

} // namespace gamelayer::standin
