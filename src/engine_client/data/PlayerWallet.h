#pragma once

#include <cstdint>
#include <map>

namespace gamelayer::host::client {
class GameApi;
}

namespace gamelayer::client {

/// The local player's balances. Those that the host holds are 0 while he has no entity.
class PlayerWallet {
public:
    /// The balance of a mode's own coin that was never set. It passes every check, so that the server decides.
    static constexpr double plenty = 9'999'999'999;

    explicit PlayerWallet(const host::client::GameApi& gameApi) : game(gameApi) {}

    /// Sets the balance of a mode's own coin, one with an id above 3.
    void setMoneyCount(int coinId, double count) { modeCoins[coinId] = count; }
    void destroy() { modeCoins.clear(); }

    double getMoneyByCoinId(int coinId) const;
    double getGolds() const;
    double getDiamondsBlues() const;
    double getDiamondsGolds() const;
    double getCurrency() const;
    std::int64_t getCoinNum(int coinId) const;

private:
    const host::client::GameApi& game;
    std::map<int, double> modeCoins;
};

} // namespace gamelayer::client
