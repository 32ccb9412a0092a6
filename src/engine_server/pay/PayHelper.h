#pragma once

#include <concepts>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <type_traits>
#include <utility>

#include "engine_base/value/Value.h"
#include "engine_server/documents/DocumentKey.h"

namespace gamelayer {
class Guard;
class LogUtil;
} // namespace gamelayer

namespace gamelayer::server {

class BasePlayer;
class DBManager;
class OrderManager;
class PacketSender;
class PlayerManager;
class WebService;
struct GameEvents;

/// The coin ids that the framework can spend. Higher ones are a mode's own currencies.
namespace PayType {
inline constexpr int Diamonds = 1;
inline constexpr int Golds = 2;
/// The game currency, which the host holds on the player's entity.
inline constexpr int Currency = 3;
} // namespace PayType

/// Gives the buyer his goods. A function that returns false refuses the purchase; one that returns nothing, and no
/// function at all, accept it.
class GrantGoods {
public:
    GrantGoods() = default;

    template <std::invocable<BasePlayer&> Function>
    requires(!std::same_as<Function, GrantGoods>) GrantGoods(Function grant) { // NOLINT(google-explicit-constructor)
        if constexpr (std::is_void_v<std::invoke_result_t<Function, BasePlayer&>>) {
            function = [inner = std::function<void(BasePlayer&)>{std::move(grant)}](BasePlayer& buyer) {
                if (inner) inner(buyer);
                return true;
            };
        } else {
            function = std::move(grant);
        }
    }

    bool operator()(BasePlayer& buyer) const { return !function || function(buyer); }

private:
    std::function<bool(BasePlayer&)> function;
};

/// Spends a player's money.
///
/// The pay service takes diamonds and golds at once and opens an order. It is consumed if `onSuccess` accepts, and
/// rolled back if that refuses or fails. With a sub-key, an accepted order waits until the save of that document
/// which holds the goods is stored. `onFailed` runs if nothing was bought, or if the goods could no longer be saved.
/// A purchase that is refused before any request (player gone, balance short) runs neither.
class PayHelper {
public:
    using OnFailed = std::function<void()>;

    PayHelper(const LogUtil& logUtil, Guard& failureGuard, const PlayerManager& playerManager,
              const GameEvents& gameEvents, PacketSender& packetSender, WebService& webService,
              const DBManager& dbManager, OrderManager& orderManager);

    void payDiamonds(UserId user, int uniqueId, double price, GrantGoods onSuccess = {}, OnFailed onFailed = {},
                     std::optional<SubKey> subKey = {});
    void payGolds(UserId user, int uniqueId, double price, GrantGoods onSuccess = {}, OnFailed onFailed = {},
                  std::optional<SubKey> subKey = {});

    // The same, but refused while such a purchase of these goods by this user is under way.
    void payDiamondsSync(UserId user, int uniqueId, double price, GrantGoods onSuccess = {}, OnFailed onFailed = {},
                         std::optional<SubKey> subKey = {});
    void payGoldsSync(UserId user, int uniqueId, double price, GrantGoods onSuccess = {}, OnFailed onFailed = {},
                      std::optional<SubKey> subKey = {});

    /// Completes inside the call. The game currency is never refunded, whatever `onSuccess` answers.
    static void payCurrency(BasePlayer& player, double price, const GrantGoods& onSuccess = {});
    /// By coin id, with the lock of the `Sync` forms. Does nothing for a mode's own currencies.
    void payMoney(BasePlayer& player, int uniqueId, int coinId, double price, GrantGoods onSuccess = {},
                  OnFailed onFailed = {}, std::optional<SubKey> subKey = {});

private:
    struct Purchase {
        UserId user;
        int goodsId;
        int coinId;
        double price;
        GrantGoods onSuccess;
        OnFailed onFailed;
        std::optional<SubKey> subKey;
    };

    /// False if it is refused.
    bool request(const Purchase& purchase);
    void requestLocked(const Purchase& purchase);
    void onReply(const Purchase& purchase, const std::shared_ptr<BasePlayer>& buyer, const Value& data);
    bool isSaveable(const BasePlayer& player) const;
    void refreshWallet(const BasePlayer& buyer, const Value& data);
    bool grant(const Purchase& purchase, BasePlayer& buyer);

    const LogUtil& log;
    Guard& guard;
    const PlayerManager& players;
    const GameEvents& events;
    PacketSender& packets;
    WebService& web;
    const DBManager& documents;
    OrderManager& orders;
    std::set<std::pair<UserId, int /*goodsId*/>> locks;
};

} // namespace gamelayer::server
