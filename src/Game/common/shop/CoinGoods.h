#pragma once

#include "Game/common/Server.h"
#include "host/server/ShopApi.h"

namespace gamelayer::server {
class PlayerOperations;
}

namespace gamelayer::common {

/// Merchant goods that are game currency itself: the buyer's wallet grows by the number bought, and the host gives no
/// item for them.
inline constexpr int COIN_GOODS_ID = 10000;

/// Takes a purchase of such goods, and leaves any other to the host.
void buyCoinGoods(PlayerOperations& buyer, const host::CommodityInfo& goods, host::CommodityAttributes& attr);

} // namespace gamelayer::common
