#pragma once

#include "engine_base/Ids.h"

namespace gamelayer::host {

/// What a merchant sells.
struct Commodity {
    int itemId = 0;
    int itemMeta = 0;
    int itemNum = 0;
    int coinId = 0;
    double price = 0;
};

/// The host's merchants.
class ShopApi {
public:
    virtual ~ShopApi() = default;
    /// Adds goods, under that goods type, to the commodity list of that number.
    virtual void addCommodity(int listIndex, int goodsType, const Commodity& goods) = 0;
    /// The merchant offers that list to that player.
    virtual void changeCommodityList(EntityId merchant, Rakssid player, int listIndex) = 0;
    /// Goods priced in that currency are paid with that inventory item.
    virtual void addCoinMapping(int coinId, int itemId) = 0;
};

} // namespace gamelayer::host
