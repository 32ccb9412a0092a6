/*
 * Answers balance queries from two sources: the host's wallet, read anew on each call through
 * `balance`, and the map of a mode's own coins. Only `getMoneyByCoinId` looks into both, and the
 * coin's id decides which.
 */
#include "engine_client/data/PlayerWallet.h"

#include <functional>

#include "engine_base/define/MoneyType.h"
#include "engine_base/util/NumberUtil.h"
#include "host/client/GameApi.h"
#include "host/client/PlayerEntity.h"

namespace gamelayer::client {
namespace {

using host::client::Wallet;
using NumberUtil::int64ToNumber;

// Calls the given `Wallet` member on the local player's wallet, passing the arguments on.
template <class Getter, class... Args>
std::int64_t balance(const host::client::GameApi& game, Getter getter, Args... args) {
    const auto player = game.getPlayer();
    return player ? std::invoke(getter, player->getWallet(), args...) : 0;
}

} // namespace

double PlayerWallet::getMoneyByCoinId(int coinId) const {
    // Host coins are settled here, so a count stored in `modeCoins` under such an id is not read.
    if (coinId <= MoneyType::Currency) return int64ToNumber(balance(game, &Wallet::getMoneyByCoinId, coinId));
    const auto found = modeCoins.find(coinId);
    return found != modeCoins.end() ? found->second : plenty;
}

double PlayerWallet::getGolds() const {
    return int64ToNumber(balance(game, &Wallet::getGolds));
}

double PlayerWallet::getDiamondsBlues() const {
    return int64ToNumber(balance(game, &Wallet::getDiamondsBlues));
}

double PlayerWallet::getDiamondsGolds() const {
    return int64ToNumber(balance(game, &Wallet::getDiamondsGolds));
}

double PlayerWallet::getCurrency() const {
    return int64ToNumber(balance(game, &Wallet::getCurrency));
}

std::int64_t PlayerWallet::getCoinNum(int coinId) const {
    // Stays an integer and does not consult `modeCoins`.
    return balance(game, &Wallet::getCoinNum, coinId);
}

} // namespace gamelayer::client
