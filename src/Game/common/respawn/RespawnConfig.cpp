#include "Game/common/respawn/RespawnConfig.h"

#include "host/server/HostApi.h"

namespace gamelayer::common {
namespace {

host::RespawnGoods readGoods(const Field& entry) {
    const auto price = entry["price"].numbers(3);
    return {
        .time = entry["time"].number(),
        .coinId = entry["price"][0].integer(),
        .tessivarPrice = price[1],
        .gorvanePrice = price[2],
        .times = entry["times"].number(),
    };
}

} // namespace

RespawnConfig::RespawnConfig(Room& room, const Field& respawn)
    : shop(room.host().require<host::RespawnShopApi>()), respawnGoods(respawn.list(readGoods)) {}

void RespawnConfig::prepareRespawnGoods() const {
    for (const host::RespawnGoods& goods : respawnGoods) shop.addRespawnGoodsToShop(goods);
}

bool RespawnConfig::showBuyRespawn(Rakssid player, int respawnTimes) const {
    if (!hasGoodsFor(respawnTimes)) return false;
    shop.showBuyRespawn(player, respawnTimes);
    return true;
}

} // namespace gamelayer::common
