#pragma once

#include <string_view>

namespace gamelayer::server {
class PlayerOperations;
}

namespace gamelayer::common {

/// A player's armour: a pool that takes hits before his health does, shown on his defence bar.
struct ArmourPool {
    double curDefense = 0;
    /// The capacity that the bar shows.
    double maxDefense = 0;

    /// Takes a hit and gives the damage that passes: all of it on an empty pool, none while the pool covers it, else
    /// what the pool did not cover, emptying it. False in `changed` when nothing was taken.
    double subDefense(double damage, bool& changed);
    /// Shows the pool on the player's bar; nothing without an entity.
    void updateDefense(const server::PlayerOperations& player) const;
};

/// What a blast deals: a hit of the two explosion kinds is raised by 30 per cent, to 10 at least. Other hits keep
/// their damage.
double blastDamage(std::string_view damageType, double damage);

} // namespace gamelayer::common
