#pragma once

#include "host/server/ShopApi.h"

namespace gamelayer::server {

/// What the host's merchants sell. It keeps nothing: `MerchantUtil{room.host().shop()}`.
class MerchantUtil {
public:
    explicit MerchantUtil(host::ShopApi& shopApi) : shop(shopApi) {}

    /// Adds the goods, under that goods type, to the commodity list of that number.
    void addCommodity(int index, int type, const host::Commodity& goods) const {
        shop.addCommodity(index, type, goods);
    }

    /// The merchant offers the list of that number to that player.
    void changeCommodityList(EntityId merchant, Rakssid player, int index) const {
        shop.changeCommodityList(merchant, player, index);
    }

private:
    host::ShopApi& shop;
};

} // namespace gamelayer::server
