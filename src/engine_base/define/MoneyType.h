#pragma once

/// The coin ids that server and client share. Ids above these are a mode's own currencies.
namespace gamelayer::MoneyType {

/// The platform's premium currency.
inline constexpr int Diamonds = 1;
inline constexpr int Golds = 2;
/// The game currency that the host holds.
inline constexpr int Currency = 3;

} // namespace gamelayer::MoneyType
