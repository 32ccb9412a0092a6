/*
 * Parks orders until the document they belong to is saved, then settles them with the platform as
 * consumed, or as not consumed when cancelled or restored.
 */
#include "engine_server/pay/OrderManager.h"

#include <algorithm>
#include <iterator>

#include "engine_server/GameServer.h"
#include "host/server/PlatformApi.h"

namespace gamelayer::server {

void OrderManager::dispose(UserId user, std::string_view orderId, bool isConsume) {
    platform.platformOrderDispose(user, server.getServerConfig().tessivarRewardAddr, orderId, isConsume);
}

template <class Selected>
void OrderManager::disposeParked(bool isConsume, Selected isSelected) {
    std::vector<Order> selected;
    std::ranges::copy_if(parked, std::back_inserter(selected), isSelected);
    // The orders leave the list before the platform hears of them, so none can be selected twice.
    std::erase_if(parked, isSelected);
    for (const Order& order : selected) dispose(order.document.userId, order.orderId, isConsume);
}

void OrderManager::pushOrderCache(const DocumentKey& document, std::string orderId) {
    // Parking an id again replaces the old entry and clears its save number.
    std::erase_if(parked, [&](const Order& order) { return order.orderId == orderId; });
    parked.push_back({document, std::move(orderId), std::nullopt});
}

void OrderManager::cancelOrder(std::string_view orderId) {
    disposeParked(false, [&](const Order& order) { return order.orderId == orderId; });
}

std::uint64_t OrderManager::noteSave(const DocumentKey& document) {
    ++lastSaveNumber;
    for (Order& order : parked) {
        // An order keeps its first number. Parked before save 5 it gets 5; parked after it, the
        // document's next save numbers it, so consumeOrder with 5 settles the first and leaves the
        // second.
        if (!order.saveNumber && order.document == document) order.saveNumber = lastSaveNumber;
    }
    return lastSaveNumber;
}

void OrderManager::consumeOrder(const DocumentKey& document, std::uint64_t saveNumber) {
    disposeParked(true, [&](const Order& order) {
        return order.document == document && order.saveNumber && *order.saveNumber <= saveNumber;
    });
}

void OrderManager::restoreOrder(const DocumentKey& document) {
    disposeParked(false, [&](const Order& order) { return order.document == document; });
}

// Orders already numbered stay parked, since a save that covers them is under way.
void OrderManager::restoreUnsavedOrders(UserId user) {
    disposeParked(false, [&](const Order& order) { return order.document.userId == user && !order.saveNumber; });
}

} // namespace gamelayer::server
