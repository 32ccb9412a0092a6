#pragma once

#include <string_view>

#include "engine_base/Ids.h"
#include "host/HostEvent.h"

namespace gamelayer::host {

/// Dropped items for sale. Optional.
class PaidPickupApi {
public:
    static constexpr std::string_view subjectName = "PaidPickupApi";

    virtual ~PaidPickupApi() = default;
    /// Offers the item to the player. If he accepts, `PlayerBuyPickupItemEvent` follows later.
    virtual void sendPickUpItemOrder(Rakssid player, EntityId item, int itemId, double price, int coinId) = 0;
    /// Charges him the price, and gives him nothing. `PlayerBuyPickupItemResultEvent` follows later, once.
    virtual void pickupItemPay(Rakssid player, int itemId, int meta, int num, double price, EntityId item,
                               int coinId) = 0;
};

/// A player accepts the offer of a dropped item.
struct PlayerBuyPickupItemEvent : HostEvent<void(Rakssid, int itemId, EntityId item)> {
    static constexpr std::string_view name = "PlayerBuyPickupItemEvent";
};

/// Whether he has paid. The item may have left the world meanwhile.
struct PlayerBuyPickupItemResultEvent
    : HostEvent<void(Rakssid, bool buySuccess, int itemId, int itemMeta, int num, double price, EntityId item)> {
    static constexpr std::string_view name = "PlayerBuyPickupItemResultEvent";
};

} // namespace gamelayer::host
