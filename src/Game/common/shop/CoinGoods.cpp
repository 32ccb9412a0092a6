/*
 * Turns a purchase of currency goods into wallet money and tells the host, through the attributes,
 * to add no item.
 */
#include "Game/common/shop/CoinGoods.h"

#include "engine_server/player/PlayerOperations.h"

namespace gamelayer::common {

void buyCoinGoods(PlayerOperations& buyer, const host::CommodityInfo& goods, host::CommodityAttributes& attr) {
    if (goods.goodsId != COIN_GOODS_ID) return;
    attr.isAddGoods = false;
    buyer.addCurrency(goods.goodsNum);
}

} // namespace gamelayer::common
