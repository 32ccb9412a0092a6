#pragma once

#include <string_view>

#include "engine_base/Ids.h"
#include "host/HostEvent.h"

namespace gamelayer::host {

/// The price of one respawn. What `time` and `times` mean is the host's affair.
struct RespawnGoods {
    double time = 0;
    int coinId = 0;
    /// The price in each of the platform's two apps.
    double tessivarPrice = 0;
    double gorvanePrice = 0;
    double times = 0;
};

/// Respawns for sale. Optional.
class RespawnShopApi {
public:
    static constexpr std::string_view subjectName = "RespawnShopApi";

    virtual ~RespawnShopApi() = default;
    /// Appends to the price list of the world's respawn shop.
    virtual void addRespawnGoodsToShop(const RespawnGoods& goods) = 0;
    /// Opens the dialog for a player who has had so many respawns. `PlayerBuyRespawnResultEvent` follows later.
    virtual void showBuyRespawn(Rakssid player, int respawnTimes) = 0;
};

/// The dialog closed. After `bought` the host brings the player back and raises his respawn.
struct PlayerBuyRespawnResultEvent : HostEvent<void(Rakssid, int code)> {
    static constexpr std::string_view name = "PlayerBuyRespawnResultEvent";
    static constexpr int declined = 0;
    static constexpr int bought = 1;
};

/// A dead player asks for the respawn offer again.
struct PlayerWatchRespawnEvent : HostEvent<void(Rakssid)> {
    static constexpr std::string_view name = "PlayerWatchRespawnEvent";
};

} // namespace gamelayer::host
