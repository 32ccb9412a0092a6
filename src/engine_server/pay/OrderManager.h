#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine_server/documents/DocumentKey.h"

namespace gamelayer::host {
class PlatformApi;
}

namespace gamelayer::server {

class GameServer;

/// Ends the platform's orders. One whose goods went into a player document is parked until the fate of the save that
/// holds them is known, and then ended once. If the document is never saved again, it stays parked.
class OrderManager {
public:
    OrderManager(host::PlatformApi& platformApi, const GameServer& gameServer)
        : platform(platformApi), server(gameServer) {}

    /// Has the pay service consume the order, or roll it back.
    void dispose(UserId user, std::string_view orderId, bool isConsume);

    /// Parks an order. Call it before the goods are granted: the next save of the document counts as holding them.
    void pushOrderCache(const DocumentKey& document, std::string orderId);
    /// Rolls one parked order back.
    void cancelOrder(std::string_view orderId);

    /// A state of the document has been accepted, changed or not. The result, higher each time, names that save.
    std::uint64_t noteSave(const DocumentKey& document);
    /// That save is stored: consumes the orders that were parked before it was made.
    void consumeOrder(const DocumentKey& document, std::uint64_t saveNumber);
    /// The document's unsaved changes are lost: rolls back all that is parked for it.
    void restoreOrder(const DocumentKey& document);
    /// Rolls back the user's orders that no save has followed, when the goods are no longer in memory either.
    void restoreUnsavedOrders(UserId user);

private:
    struct Order {
        DocumentKey document;
        std::string orderId;
        /// The first save that holds the goods.
        std::optional<std::uint64_t> saveNumber;
    };

    template <class Selected>
    void disposeParked(bool isConsume, Selected isSelected);

    host::PlatformApi& platform;
    const GameServer& server;
    std::vector<Order> parked;
    std::uint64_t lastSaveNumber = 0;
};

} // namespace gamelayer::server
