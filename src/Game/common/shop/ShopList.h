#pragma once

#include <set>
#include <string>
#include <vector>

#include "host/server/World.h"

namespace gamelayer {
class Field;
}

namespace gamelayer::server {
class EngineWorld;
}

namespace gamelayer::common {

/// A tab of the world's shop with its goods, in file order.
struct GoodsGroup {
    int type;
    std::string icon;
    std::string name;
    std::vector<host::Goods> goods;
};

/// The goods of the world's shop, from a list of tabs
/// `[{type, icon, name, goods: [{desc, price: [itemId, itemMeta, itemNum, coinId, price1, price2, limit]}]}]`. The
/// tab's `icon` and `name` may be left out, and so may the values of a price after the item, which the host then gets
/// as 0.
struct ShopList {
    std::vector<GoodsGroup> groups;

    static ShopList read(const Field& shop);
    /// Hands every tab and its goods to the host's shop, in file order.
    void prepareShop(server::EngineWorld& world) const;
    /// The items of every goods, each once.
    std::set<int> itemIds() const;
};

} // namespace gamelayer::common
