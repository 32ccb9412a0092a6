#pragma once

#include <utility>
#include <vector>

#include "engine_base/value/Field.h"
#include "host/server/RespawnShopApi.h"

namespace gamelayer::common {

/// The price list of respawns: one entry for a player's first respawn, one for his second, and so on.
struct RespawnConfig {
    std::vector<host::RespawnGoods> respawnGoods;

    /// From a list of {time, price: [coin id, price in one app, price in the other], times}.
    static RespawnConfig read(const Field& respawn);

    /// Hands the list to the host's respawn shop.
    void prepareRespawnGoods(host::RespawnShopApi& shop) const;
    /// Whether a player who has had so many respawns can buy another.
    bool hasGoodsFor(int respawnTimes) const { return std::cmp_less(respawnTimes, respawnGoods.size()); }
};

} // namespace gamelayer::common
