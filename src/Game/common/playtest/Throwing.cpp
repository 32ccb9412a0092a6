/*
 * Turns throws into the host's events at once, with no flight between. `mayThrow` asks for
 * permission, and the hit functions do not ask again themselves.
 */
#include "Game/common/playtest/Throwing.h"

#include "Game/common/playtest/Brawl.h"
#include "engine_base/define/ItemID.h"
#include "host/server/PlayerApi.h"
#include "host/server/Projectiles.h"

namespace gamelayer::playtest::Throwing {

bool mayThrow(Rig& rig, int itemId) {
    return rig.raise<host::PlayerUseThrowableItemEvent>(itemId);
}

void hitBlock(Rig& rig, const Actor& thrower, int itemId, const Vector3i& block) {
    rig.raise<host::EntityHitEvent>(itemId, VectorUtil::toVector3(block), thrower.body().hashCode());
}

bool hitPlayer(const Actor& thrower, const Actor& victim) {
    return thrower.hit(victim, 1, host::DamageType::thrown);
}

void peltAnOpponent(Rig& rig, int snowballs) {
    const auto foes = Brawl::pickFoes(rig, true);
    // Permission is asked once for the whole volley. After that the first hit that is not allowed
    // ends it, even with snowballs left.
    if (!foes || !mayThrow(rig, ItemID::SNOWBALL)) return;
    while (snowballs > 0 && hitPlayer(foes->first, foes->second)) --snowballs;
}

} // namespace gamelayer::playtest::Throwing
