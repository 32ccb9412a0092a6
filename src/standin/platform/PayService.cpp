#include "standin/platform/PayService.h"

#include <algorithm>
#include <cmath>

#include <fmt/core.h>

#include "engine_base/util/NumberUtil.h"

namespace gamelayer::standin {
namespace {

constexpr int notEnough = 5006;

void add(host::Balances& wallet, const host::Balances& amount, int sign) {
    wallet.diamondBlues += sign * amount.diamondBlues;
    wallet.diamondGolds += sign * amount.diamondGolds;
    wallet.golds += sign * amount.golds;
}

} // namespace

PayService::PayService(WebPlatform& platform) {
    const auto get = [&](std::string_view path, const std::function<Value(UserId)>& answer) {
        platform.route("GET", WebPlatform::platformAddress, path,
                       [answer](const WebRequest& request) { return WebReply{answer(request.userId())}; });
    };
    get("/pay/api/v1/inner/user/game/recharge/sum/gDiamond", [this](UserId user) { return rechargeTotal(user); });
    get("/pay/api/v1/pay/inner/has/user/recharge", [this](UserId user) {
        return Object{{"status", rechargeTotal(user) > 0 ? 1 : 0}};
    });
    get("/pay/pay/api/v1/inner/user/consume", [this](UserId user) { return hasConsumedDiamonds(user); });
    platform.route("POST", WebPlatform::platformAddress, "/pay/api/v2/inner/pay/users/purchase/game/props",
                   [this](const WebRequest& request) { return servePurchase(request); });
}

std::optional<std::string> PayService::purchase(UserId user, int goodsId, int currency, double quantity) {
    const auto amount = toInteger<std::int64_t>(std::ceil(quantity));
    if (!amount || *amount < 0 || (currency != diamonds && currency != golds)) return std::nullopt;

    host::Balances& wallet = balances(user);
    host::Balances price;
    if (currency == golds) {
        price.golds = *amount;
    } else {
        price.diamondBlues = std::min(*amount, wallet.diamondBlues);
        price.diamondGolds = *amount - price.diamondBlues;
    }
    if (price.golds > wallet.golds || price.diamondGolds > wallet.diamondGolds) return std::nullopt;

    add(wallet, price, -1);
    book.push_back({fmt::format("order-{}", book.size() + 1), user, goodsId, price});
    return book.back().orderId;
}

void PayService::dispose(UserId user, std::string_view orderId, bool isConsume) {
    const auto order = std::ranges::find(book, orderId, &Order::orderId);
    const bool isHis = order != book.end() && order->userId == user;
    if (!isHis || order->state != OrderState::Open) {
        wrongDisposals.push_back(fmt::format("{} of user {} was {}, but {}", orderId, user.text(),
                                             isConsume ? "consumed" : "rolled back",
                                             isHis ? "had been ended before" : "he has no such order"));
        return;
    }
    order->state = isConsume ? OrderState::Consumed : OrderState::RolledBack;
    if (!isConsume) add(balances(user), order->price, 1);
}

WebReply PayService::servePurchase(const WebRequest& request) {
    const Field body = request.json();
    const UserId user{body["userId"].int64()};
    const int currency = body["currency"].integer();
    if (currency != diamonds && currency != golds) body["currency"].fail("no such currency");

    const auto orderId = purchase(user, body["propsId"].integer(), currency, body["quantity"].number());
    if (!orderId) return {.code = notEnough, .message = "NOT ENOUGH"};
    const host::Balances& wallet = balances(user);
    return {Object{{"diamonds", wallet.diamondBlues},
                   {"gDiamonds", wallet.diamondGolds},
                   {"golds", wallet.golds},
                   {"orderId", *orderId}}};
}

bool PayService::hasConsumedDiamonds(UserId user) const {
    return std::ranges::any_of(book, [&](const Order& order) {
        return order.userId == user && order.state == OrderState::Consumed &&
               order.price.diamondBlues + order.price.diamondGolds > 0;
    });
}

} // namespace gamelayer::standin
