/*
 * Turns a purchase into a request to the pay service and settles the order that the reply names. A
 * request goes out only for a player who can be saved and whose known balance covers the price.
 * Whether he can still be saved is checked again when the reply comes, since he may have left by
 * then. The reply then leads to a rollback, to settling at once, or to an order parked in
 * `OrderManager` until the document is saved. The game currency skips all this and is spent inside
 * the call.
 */
#include "engine_server/pay/PayHelper.h"

#include "engine_base/Guard.h"
#include "engine_server/GameEvents.h"
#include "engine_server/documents/DBManager.h"
#include "engine_server/network/PacketSender.h"
#include "engine_server/pay/OrderManager.h"
#include "engine_server/player/BasePlayer.h"
#include "engine_server/player/PlayerManager.h"
#include "engine_server/web/WebService.h"

namespace gamelayer::server {
namespace {

/// Empty if the reply names no order, and so nothing was bought.
std::string orderIdOf(const Value& data) {
    // A boolean counts as no order, whatever text `asText` would make of it.
    const Value& id = member(data, "orderId");
    return id.is_bool() ? "" : asText(id).value_or("");
}

} // namespace

PayHelper::PayHelper(const LogUtil& logUtil, Guard& failureGuard, const PlayerManager& playerManager,
                     const GameEvents& gameEvents, PacketSender& packetSender, WebService& webService,
                     const DBManager& dbManager, OrderManager& orderManager)
    : log(logUtil),
      guard(failureGuard),
      players(playerManager),
      events(gameEvents),
      packets(packetSender),
      web(webService),
      documents(dbManager),
      orders(orderManager) {}

void PayHelper::payDiamonds(UserId user, int uniqueId, double price, GrantGoods onSuccess, OnFailed onFailed,
                            std::optional<SubKey> subKey) {
    request({user, uniqueId, PayType::Diamonds, price, std::move(onSuccess), std::move(onFailed), std::move(subKey)});
}

void PayHelper::payGolds(UserId user, int uniqueId, double price, GrantGoods onSuccess, OnFailed onFailed,
                         std::optional<SubKey> subKey) {
    request({user, uniqueId, PayType::Golds, price, std::move(onSuccess), std::move(onFailed), std::move(subKey)});
}

void PayHelper::payDiamondsSync(UserId user, int uniqueId, double price, GrantGoods onSuccess, OnFailed onFailed,
                                std::optional<SubKey> subKey) {
    requestLocked(
        {user, uniqueId, PayType::Diamonds, price, std::move(onSuccess), std::move(onFailed), std::move(subKey)});
}

void PayHelper::payGoldsSync(UserId user, int uniqueId, double price, GrantGoods onSuccess, OnFailed onFailed,
                             std::optional<SubKey> subKey) {
    requestLocked(
        {user, uniqueId, PayType::Golds, price, std::move(onSuccess), std::move(onFailed), std::move(subKey)});
}

void PayHelper::payCurrency(BasePlayer& player, double price, const GrantGoods& onSuccess) {
    // Written as a negated `>=` so that a NaN on either side refuses the purchase; `balance <
    // price` would let it through. An exact balance is enough.
    if (!(player.getCurrency() >= price)) return;
    player.subCurrency(price);
    onSuccess(player);
}

void PayHelper::payMoney(BasePlayer& player, int uniqueId, int coinId, double price, GrantGoods onSuccess,
                         OnFailed onFailed, std::optional<SubKey> subKey) {
    // Only these two coins go to the pay service. The currency branch has no reply and no order,
    // so `onFailed` and `subKey` play no part in it.
    if (coinId == PayType::Diamonds || coinId == PayType::Golds) {
        requestLocked(
            {player.userId, uniqueId, coinId, price, std::move(onSuccess), std::move(onFailed), std::move(subKey)});
    } else if (coinId == PayType::Currency) {
        payCurrency(player, price, onSuccess);
    }
}

void PayHelper::requestLocked(const Purchase& purchase) {
    const std::pair lock{purchase.user, purchase.goodsId};
    // The lock is taken only once a request is out, because `onReply` is what releases it and a
    // refused purchase gets no reply. The key leaves out the coin: while goods 7 are being bought
    // for diamonds, a locked purchase of goods 7 for golds is refused too. The reply has to come
    // after `request` has returned, or the release would precede the insertion.
    if (!locks.contains(lock) && request(purchase)) locks.insert(lock);
}

bool PayHelper::request(const Purchase& purchase) {
    const PlayerPtr player = players.getPlayerByUserId(purchase.user);
    if (!player || !isSaveable(*player)) return false;
    const double balance = purchase.coinId == PayType::Diamonds ? player->getDiamond() : player->getGold();
    if (!(balance >= purchase.price)) return false;

    // The callback owns a copy of the purchase, as the caller's is gone by the time of the reply.
    // The weak pointer keeps a pending request from prolonging the player's life; `lock` then
    // yields null. `this` is captured bare, so the helper must outlive its requests.
    web.Pay(
        purchase.user, purchase.goodsId, purchase.coinId, purchase.price,
        [this, purchase, buyer = std::weak_ptr{player}](const Value& data) { onReply(purchase, buyer.lock(), data); });
    return true;
}

void PayHelper::onReply(const Purchase& purchase, const PlayerPtr& buyer, const Value& data) {
    const UserId user = purchase.user;
    // Released before any callback runs, so that `onFailed` or `onSuccess` can start the same
    // purchase again.
    locks.erase({user, purchase.goodsId});

    const std::string orderId = orderIdOf(data);
    // With a sub-key, that document must be savable as well as the player, since it is to hold the
    // goods.
    const bool canKeepGoods =
        buyer && isSaveable(*buyer) && (!purchase.subKey || documents.canSave(user, *purchase.subKey));
    if (orderId.empty() || !canKeepGoods) {
        // An order may exist although the goods can't be kept, as when the buyer left meanwhile:
        // it is rolled back first, then `onFailed` runs. Without an order id there is nothing to
        // roll back.
        if (!orderId.empty()) orders.dispose(user, orderId, false);
        if (purchase.onFailed) purchase.onFailed();
        return;
    }

    // Comes before the grant, so that `onSuccess` already sees the balances after payment.
    refreshWallet(*buyer, data);
    if (purchase.subKey) {
        orders.pushOrderCache({user, *purchase.subKey}, orderId);
        if (!grant(purchase, *buyer)) orders.cancelOrder(orderId);
    } else {
        // No document to wait for: the answer of `grant` itself decides between consuming and
        // rolling back.
        orders.dispose(user, orderId, grant(purchase, *buyer));
    }
}

/// Whether what this very object is given can still reach the platform. A user who came back is another object.
bool PayHelper::isSaveable(const BasePlayer& player) const {
    return players.getPlayerByUserId(player.userId).get() == &player && !player.isKickOut &&
           !documents.isPlayerLoadFailed(player.userId);
}

void PayHelper::refreshWallet(const BasePlayer& buyer, const Value& data) {
    const auto wallet = buyer.getWallet();
    if (!wallet) return;
    // A balance that the reply lacks keeps its known value: a reply with only `golds` 50 turns 10,
    // 5, 100 into 10, 5, 50.
    const auto balance = [&](std::string_view name, std::int64_t known) {
        return asInteger<std::int64_t>(member(data, name)).value_or(known);
    };
    const host::Balances before = wallet->getBalances();
    const host::Balances after{.diamondBlues = balance("diamonds", before.diamondBlues),
                               .diamondGolds = balance("gDiamonds", before.diamondGolds),
                               .golds = balance("golds", before.golds)};
    wallet->setBalances(after);
    packets.sendInitMoney(buyer.rakssid, after);
}

bool PayHelper::grant(const Purchase& purchase, BasePlayer& buyer) {
    // Stays false if a listener or `onSuccess` throws, so an error counts as a refusal and the
    // order is rolled back.
    bool isAccepted = false;
    const auto error = guard.attempt("PayHelper", [&] {
        // Fires before `onSuccess` has answered, so a listener can't take it as proof that the
        // goods were accepted.
        if (purchase.coinId == PayType::Diamonds) {
            events.PayDiamondsSuccess.invoke(purchase.user, purchase.goodsId, purchase.price);
        }
        isAccepted = purchase.onSuccess(buyer);
    });
    if (error) {
        log.print("-----------[SCRIPT_EXCEPTION]------------");
        log.print(*error);
    }
    return isAccepted;
}

} // namespace gamelayer::server
