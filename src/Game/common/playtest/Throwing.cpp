#include "Game/common/playtest/Throwing.h"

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
    auto opponents = rig.standing();
    if (opponents.empty() || !mayThrow(rig, ItemID::SNOWBALL)) return;
    const Actor thrower = rig.random.pick(opponents);
    std::erase_if(opponents,
                  [&](const Actor& other) { return other.body().getTeamId() == thrower.body().getTeamId(); });
    if (opponents.empty()) return;
    const Actor& victim = rig.random.pick(opponents);
    while (snowballs > 0 && hitPlayer(thrower, victim)) --snowballs;
}

} // namespace gamelayer::playtest::Throwing
