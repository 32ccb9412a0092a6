/*
 * Lets an armour pool absorb damage before it reaches the player, and raises the damage of
 * explosions. The pool only changes its own numbers; the bar follows when `updateDefense` is
 * called.
 */
#include "Game/common/armour/ArmourPool.h"

#include <algorithm>

#include "engine_server/player/PlayerOperations.h"
#include "host/server/PlayerApi.h"
#include "host/server/PlayerEntity.h"

namespace gamelayer::common {

double ArmourPool::subDefense(double damage, bool& changed) {
    changed = false;
    if (curDefense <= 0) return damage;
    changed = true;
    if (curDefense >= damage) {
        curDefense -= damage;
        return 0;
    }
    // A hit of 12 on a pool of 5 empties it and lets 7 pass.
    const double passes = damage - curDefense;
    curDefense = 0;
    return passes;
}

void ArmourPool::updateDefense(const server::PlayerOperations& player) const {
    if (const auto& entity = player.getEntityPlayer()) entity->changeDefense(curDefense, maxDefense);
}

double blastDamage(std::string_view damageType, double damage) {
    if (damageType != host::DamageType::explosionByPlayer && damageType != host::DamageType::explosion) return damage;
    // A blast of 20 becomes 26, while one of 5 would be 6.5 and is lifted to 10.
    return std::max(damage * 1.3, 10.0);
}

} // namespace gamelayer::common
