#pragma once

#include <map>
#include <optional>
#include <string>

#include "playtest/chaos/SaveWatch.h"
#include "playtest/chaos/Verdict.h"

namespace gamelayer::playtest {

/// No order is disposed twice. Where a `Witness` tells of the goods: none is consumed before they are granted and, if
/// it waits for a save, stored; and none is rolled back while they stay stored.
class OrderCheck {
public:
    OrderCheck(Rig& judgedRig, const SaveWatch& saveWatch, Verdict& runVerdict);
    OrderCheck(const OrderCheck&) = delete;
    OrderCheck& operator=(const OrderCheck&) = delete;

    /// When all saves have had their time.
    void finish();

private:
    struct Order {
        UserId buyer;
        bool isGranted = false;
        /// Where the goods are stored; both empty if the order waits for no save.
        std::string subKey;
        std::string receipt;
        /// Rolled back although no accepted loss had struck.
        bool isRefunded = false;
    };

    void onReply(const standin::WebRequest& request, std::string_view reply);
    void onEntry(const standin::TraceEntry& entry);
    void onDisposed(const std::string& orderId, bool isConsume);
    bool areGoodsStored(const Order& order) const;

    Rig& rig;
    const SaveWatch& saves;
    Verdict& verdict;
    const bool hasWitness;
    std::map<std::string, Order> orders;
    /// The order whose reply the layer is handling: goods that are granted now are its goods.
    Order* answered = nullptr;
};

} // namespace gamelayer::playtest
