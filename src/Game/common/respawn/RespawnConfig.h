#pragma once

#include <vector>

#include "Game/common/Server.h"
#include "engine_base/value/Field.h"
#include "engine_server/Room.h"
#include "host/server/RespawnShopApi.h"

namespace gamelayer::common {

/// The price list of respawns: one entry for a player's first respawn, one for his second, and so on.
class RespawnConfig {
public:
    /// From a list of {time, price: [coin id, price in one app, price in the other], times}.
    RespawnConfig(Room& room, const Field& respawn);

    /// Hands the list to the host's respawn shop.
    void prepareRespawnGoods() const;
    /// Whether a player who has had so many respawns can buy another.
    bool hasGoodsFor(int respawnTimes) const { return std::cmp_less(respawnTimes, respawnGoods.size()); }
    /// Opens the host's dialog; false if there is nothing left to sell him.
    bool showBuyRespawn(Rakssid player, int respawnTimes) const;

private:
    host::RespawnShopApi& shop;
    std::vector<host::RespawnGoods> respawnGoods;
};

} // namespace gamelayer::common
