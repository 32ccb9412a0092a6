/*
 * Turns the configured respawn prices into the host's goods and adds them to its respawn shop in
 * list order.
 */
#include "Game/common/respawn/RespawnConfig.h"

namespace gamelayer::common {
namespace {

host::RespawnGoods readGoods(const Field& entry) {
    // The coin id is read separately below as an integer; only the two prices are taken from here.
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

RespawnConfig RespawnConfig::read(const Field& respawn) {
    return {respawn.list(readGoods)};
}

void RespawnConfig::prepareRespawnGoods(host::RespawnShopApi& shop) const {
    for (const host::RespawnGoods& goods : respawnGoods) shop.addRespawnGoodsToShop(goods);
}

} // namespace gamelayer::common
