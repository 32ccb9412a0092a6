/*
 * Ties each purchase reply to the goods that are granted while the layer handles it, and judges
 * the order by how it is disposed. A reply opens an order and makes it the current one, a grant in
 * the trace fills it in, and a disposal in the trace closes it. A consumed order is judged at
 * once, a rolled back one only in the final pass. Without a witness nothing is observed, and that
 * pass reports only what the pay service itself has found.
 */
#include "playtest/chaos/OrderCheck.h"

#include <fmt/core.h>

#include "playtest/chaos/Traffic.h"
#include "playtest/chaos/Witness.h"
#include "standin/platform/PayService.h"

namespace gamelayer::playtest {

OrderCheck::OrderCheck(Rig& judgedRig, const SaveWatch& saveWatch, Verdict& runVerdict)
    : rig(judgedRig), saves(saveWatch), verdict(runVerdict), hasWitness(rig.host.offers<Witness>()) {
    if (!hasWitness) return;
    // Both observers hold this object's address, so it must outlive their calls.
    rig.trace.observe(std::bind_front(&OrderCheck::onEntry, this));
    rig.platform.observe({.onReply = std::bind_front(&OrderCheck::onReply, this)});
}

void OrderCheck::onReply(const standin::WebRequest& request, std::string_view reply) {
    // Any further reply, even one that is no purchase, ends the previous order's turn.
    answered = nullptr;
    if (!Traffic::isPurchase(request)) return;
    const auto orderId = asText(member(member(Traffic::decode(reply), "data"), "orderId"));
    if (!orderId) return;
    // Map nodes stay in place when other orders are added, so the pointer remains valid.
    answered = &(orders[*orderId] = {.buyer = UserId{request.json()["userId"].int64()}});
    // If another reply has come before this task runs, `answered` already points to that order and
    // must not be cleared.
    rig.scheduler.post([this, order = answered] {
        if (answered == order) answered = nullptr;
    });
}

void OrderCheck::onEntry(const standin::TraceEntry& entry) {
    if (entry.name == "platformOrderDispose") return onDisposed(entry[2].text(), entry.args[3].as_bool());
    if (entry.name != Witness::grantedName || !answered || answered->isGranted) return;
    // Goods for another user leave the order open, so a later grant to the buyer can still fill
    // it.
    if (answered->buyer == asUserId(entry.args[0]))
        *answered = {answered->buyer, true, entry[1].text(), entry[2].text()};
}

void OrderCheck::onDisposed(const std::string& orderId, bool isConsume) {
    // The host's own purchases pass no reply that could be matched with their goods.
    const auto found = orders.find(orderId);
    if (found == orders.end()) return;
    Order& order = found->second;
    const DocumentName document{order.buyer, order.subKey};
    if (!isConsume) {
        // The excuse is read at the moment of the rollback, because later replies may change it.
        order.isRefunded = !saves.excuseFor(document);
    } else if (!order.isGranted) {
        verdict.breach(Rule::goodsGranted, fmt::format("user {} got nothing for {}", order.buyer.value(), orderId));
    } else if (!order.receipt.empty() && !areGoodsStored(order)) {
        verdict.breach(Rule::goodsGranted,
                       fmt::format("{} lacks {} of {}", describe(document), order.receipt, orderId));
    }
}

bool OrderCheck::areGoodsStored(const Order& order) const {
    boost::json::error_code error;
    // An empty receipt would point to the whole document, so callers rule it out first. The error
    // code keeps a failed lookup from throwing; the null result already tells of it.
    return saves.stored({order.buyer, order.subKey}).find_pointer(order.receipt, error) != nullptr;
}

void OrderCheck::finish() {
    const auto& wrongDisposals = rig.platform.service<standin::PayService>().breaches();
    if (!wrongDisposals.empty()) verdict.breach(Rule::disposedOnce, wrongDisposals.front());
    for (const auto& [orderId, order] : orders) {
        if (!order.isRefunded || order.receipt.empty() || !areGoodsStored(order)) continue;
        verdict.breach(Rule::goodsPaid,
                       fmt::format("{} holds {} of {}", describe({order.buyer, order.subKey}), order.receipt, orderId));
    }
}

} // namespace gamelayer::playtest
