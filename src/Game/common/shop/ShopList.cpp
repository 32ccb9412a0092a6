/*
 * Turns the shop table into tabs of goods and hands them to the engine's world. Reading goes top
 * down, from shop to tab to goods, through the two local readers; handing over and collecting item
 * ids then only read the result.
 */
#include "Game/common/shop/ShopList.h"

#include "engine_base/value/Field.h"
#include "engine_server/world/EngineWorld.h"

namespace gamelayer::common {

namespace {

host::Goods readShopGoods(const Field& entry) {
    const Field price = entry["price"].required();
    // Only the upper bound is checked here: a shorter list passes and its missing tail becomes 0,
    // so [264, 0, 1] gives one item with coin, both prices and limit at 0.
    if (price.size() > 7) price.fail("expected at most 7 values");
    return {.itemId = price[0].integer(),
            .itemMeta = price[1].integerOr(0),
            .itemNum = price[2].integerOr(0),
            .coinId = price[3].integerOr(0),
            .tessivarPrice = price[4].numberOr(0),
            .gorvanePrice = price[5].numberOr(0),
            .limit = price[6].integerOr(0),
            .desc = entry["desc"].textOr("")};
}

GoodsGroup readShopGroup(const Field& group) {
    return {.type = group["type"].integer(),
            .icon = group["icon"].textOr(""),
            .name = group["name"].textOr(""),
            .goods = group["goods"].required().list(&readShopGoods)};
}

} // namespace

ShopList ShopList::read(const Field& shop) {
    return {.groups = shop.required().list(&readShopGroup)};
}

void ShopList::prepareShop(server::EngineWorld& world) const {
    for (const GoodsGroup& group : groups) {
        world.addGoodsGroupToShop(group.type, group.icon, group.name);
        for (const host::Goods& goods : group.goods) world.addGoodsToShop(group.type, goods);
    }
}

std::set<int> ShopList::itemIds() const {
    std::set<int> items;
    for (const GoodsGroup& group : groups)
        for (const host::Goods& goods : group.goods) items.insert(goods.itemId);
    return items;
}

} // namespace gamelayer::common
