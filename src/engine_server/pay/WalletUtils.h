#pragma once

#include <vector>

namespace gamelayer {
class Field;
}
namespace gamelayer::host {
class ShopApi;
}

namespace gamelayer::server {

/// The inventory item that stands for one of a mode's own currencies.
struct CoinMapping {
    int coinId = 0;
    int itemId = 0;

    /// One entry of a mode's `coinMapping` list.
    static CoinMapping read(const Field& entry);
};

namespace WalletUtils {

/// From now on the host's merchants take these items for goods that are priced in these currencies.
void addCoinMappings(host::ShopApi& shop, const std::vector<CoinMapping>& mappings);

} // namespace WalletUtils
} // namespace gamelayer::server
