#pragma once

#include <cstdint>
#include <string_view>

#include "engine_base/Ids.h"
#include "host/HostEvent.h"

namespace gamelayer::host {

/// The platform's currencies as last heard from the pay service, which alone can take them.
struct Balances {
    std::int64_t diamondBlues = 0;
    std::int64_t diamondGolds = 0;
    std::int64_t golds = 0;

    friend bool operator==(const Balances&, const Balances&) = default;
};

/// The money of a player entity.
class Wallet {
public:
    virtual ~Wallet() = default;

    virtual Balances getBalances() const = 0;
    /// Takes what the pay service answered to a purchase.
    virtual void setBalances(const Balances& balances) = 0;
    /// The diamonds that he can spend.
    virtual double getDiamond() const = 0;
    virtual double getGold() const = 0;

    // The game currency, which the host itself holds. Every change raises `PlayerCurrencyChangeEvent`.
    virtual double getCurrency() const = 0;
    virtual void setCurrency(double amount) = 0;
    virtual void addCurrency(double amount) = 0;
    virtual void subCurrency(double amount) = 0;
};

/// The player now has that much game currency. Raised inside the call that changed it, or after the running handler.
struct PlayerCurrencyChangeEvent : HostEvent<void(Rakssid, double amount)> {
    static constexpr std::string_view name = "PlayerCurrencyChangeEvent";
};

} // namespace gamelayer::host
