/*
 * Checks an entity against the host's class for a kind, but only for kinds listed here as having
 * one.
 */
#include "engine_client/entity/DynamicCast.h"

#include <algorithm>
#include <array>

#include "engine_base/define/EntityType.h"
#include "host/client/Entity.h"

namespace gamelayer::client::DynamicCast {
namespace {

// A kind missing from this list is not rejected: its entities skip the check. A kind belongs here
// only if `isA` can answer for it.
bool hasClass(int type) {
    using namespace EntityType;
    // clang-format off
    constexpr std::array kinds{
        LivingBase, Living, Creature, Player, Arrow, Bullet, XPOrb, Item, Gorvane, Fishhook, Potion, FireBall,
        TNTPrimed, TNTThrowable, Snowball, Throwable, Merchant, Grenade, Vehicle, RankNpc, Aircraft, ActorNpc,
        SessionNpc, CreatureBullet, ItemSkill, GorvaneEmpty, ActorCannon, BuildNpc, LandNpc, Bulletin, Bird,
        Decoration, Robot, FlyingMount, FloatingMount,
        // These exist only on clients.
        ActorCannonClient, BulletClient, FishhookClient, GunFlame, PlayerOtherMp, PlayerSp, PlayerSpMp, VehicleClient};
    // clang-format on
    return std::ranges::find(kinds, type) != kinds.end();
}

} // namespace

std::shared_ptr<host::client::Entity> dynamicCastEntity(int type, std::shared_ptr<host::client::Entity> entity) {
    // The order matters: an empty entity is returned as it is, and `isA` is asked only about
    // listed kinds.
    if (entity && hasClass(type) && !entity->isA(type)) return nullptr;
    return entity;
}

} // namespace gamelayer::client::DynamicCast
