/*
 * Puts a gun into the world and decides how a player gets it. `randomSupply` shows and registers
 * the gun and sets its box; the inherited `onPlayerMove` then calls `onReceiver`, which compares
 * it with the held gun of the same type. A better gun, or one of a type not held, goes straight to
 * `onPlayerReceive`; otherwise a swap prompt opens. `setBan` holds one player off for a while, and
 * `onReceiver` is where that ban is checked.
 */
#include "Game/g1043/server/data/WeaponSupply.h"

#include <cmath>

#include "Game/g1043/server/GameMatch.h"
#include "Game/g1043/server/util/SupplyUtil.h"
#include "engine_base/util/NumberUtil.h"
#include "engine_server/world/EngineWorld.h"
#include "host/server/NpcEntity.h"

namespace gamelayer::g1043 {
namespace {

/// The pick-up box of a lying gun, on either side.
constexpr Vector3 gunBox{0.8, 1.3, 0.8};
/// The warning of the nearest legendary gun.
constexpr int weaponWarning = 3;

} // namespace

// The base's `setting` stays empty for a gun: `gunId` and `bulletNum` carry what `onPlayerReceive`
// hands over.
WeaponSupply::WeaponSupply(GameMatch& gameMatch, std::int64_t supplyId, const Vector3& point, int gun, int bullets)
    : SupplyPoint(gameMatch), gunId(gun), bulletNum(bullets) {
    id = supplyId;
    position = point;
}

void WeaponSupply::randomSupply() {
    const GunRow* row = match.config.guns.getGunByItemId(gunId);
    // Without a row the box is not set either, so `inArea` stays false and walking over the spot
    // does nothing.
    if (!row) return;
    const std::string_view effect =
        match.config.weaponSupplies.getEffectByQuality(row->quality.value_or(Quality::General));
    entityId =
        match.room.engineWorld().addActorNpc(position, 0, row->actor, EngineWorld::figure([&](host::NpcEntity& npc) {
                                                 npc.setHeadName(row->headName);
                                                 npc.setSkillName("idle");
                                                 npc.setHaloEffectName(effect);
                                                 npc.setCanCollided(false);
                                             }));
    match.supplies.onAddWeaponSupply(std::static_pointer_cast<WeaponSupply>(shared_from_this()));
    setBox(gunBox);
}

std::optional<int> WeaponSupply::quality() const {
    const GunRow* row = match.config.guns.getGunByItemId(gunId);
    // None means that the gun has no row; a row that names no quality counts as `General`.
    if (!row) return {};
    return row->quality.value_or(Quality::General);
}

void WeaponSupply::onReceiver(GamePlayer& player) {
    const GunRow* row = match.config.guns.getGunByItemId(gunId);
    if (!row || banPlayer == player.userId) return;
    const int lyingQuality = row->quality.value_or(Quality::General);
    for (const auto& [type, held] : player.equip_guns) {
        if (!row->gunType || toNumber(type) != row->gunType) continue;
        const auto heldItem = asInteger(member(held, "ItemId"));
        const GunRow* heldRow = heldItem ? match.config.guns.getGunByItemId(*heldItem) : nullptr;
        // A held gun without a row counts as the lowest quality.
        const int heldQuality = heldRow ? heldRow->quality.value_or(Quality::General) : Quality::General;
        // Only a strictly higher quality skips the prompt: a lying 3 against a held 2 is taken at
        // once, a 3 against a 3 asks first. The first held gun of the type decides.
        if (lyingQuality > heldQuality) break;
        openPrompt(player, row->image, match.config.weaponSupplies.getImageByQuality(lyingQuality),
                   match.config.changeWeaponTime);
        return;
    }
    // Reached through the break above, and also when no held gun matches, which includes a row
    // without a `gunType`.
    onPlayerReceive(player.userId);
}

void WeaponSupply::onRemove() {
    match.supplies.onRemoveWeaponSupply(*this);
    if (entityId) match.room.engineWorld().removeEntity(*entityId);
    entityId.reset();
}

double WeaponSupply::getDistance(const Vector3& point) const {
    // Straight-line distance with height included: an offset of (1, 2, 2) gives 3.
    return std::hypot(point.x - position.x, point.y - position.y, point.z - position.z);
}

void WeaponSupply::setWarning(GamePlayer& player) {
    inWarning = true;
    match.packets.sendVortiqShowChickenWarning(player.rakssid, position, weaponWarning);
}

void WeaponSupply::onPlayerReceive(UserId userId) {
    const auto player = match.players.byUserId(userId);
    if (!player) return;
    onRemove();
    isWaitting = false;
    pickingPlayer.reset();
    match.packets.sendVortiqHideChickenWarning(player->rakssid, weaponWarning);
    SupplyUtil::onPlayerPickup(SupplyType::Gun, Object{{"gun", gunId}, {"bullet", bulletNum}}, *player);
}

void WeaponSupply::setBan(UserId userId) {
    banPlayer = userId;
    // A new ban replaces the earlier timer: banned at 0 ms and again at 600 ms, he is held off
    // until 1600 ms, not 1000 ms.
    match.room.luaTimer().cancel(banTimer);
    // The gun may be taken before the second is over; the timer then finds it gone.
    banTimer = match.room.luaTimer().schedule(
        [weak = std::weak_ptr<SupplyPoint>(shared_from_this()), userId] {
            const auto self = std::static_pointer_cast<WeaponSupply>(weak.lock());
            if (!self || self->banPlayer != userId) return;
            self->banPlayer.reset();
            self->banTimer = {};
        },
        Millis{banMillis});
}

} // namespace gamelayer::g1043
