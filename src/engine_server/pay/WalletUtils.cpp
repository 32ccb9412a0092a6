/*
 * Reads pairs of currency id and item id from a mode's configuration and registers them with the
 * host's shop, one call per pair.
 */
#include "engine_server/pay/WalletUtils.h"

#include "engine_base/value/Field.h"
#include "host/server/ShopApi.h"

namespace gamelayer::server {

CoinMapping CoinMapping::read(const Field& entry) {
    return {.coinId = entry["coinId"].integer(), .itemId = entry["itemId"].integer()};
}

void WalletUtils::addCoinMappings(host::ShopApi& shop, const std::vector<CoinMapping>& mappings) {
    for (const auto& [coinId, itemId] : mappings) shop.addCoinMapping(coinId, itemId);
}

} // namespace gamelayer::server
