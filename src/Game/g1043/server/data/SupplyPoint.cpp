/*
 * Runs one supply from its draw to its pick-up. `randomSupply` copies a drawn setting, puts a
 * figure in the world, sets the box and registers the point. From then on `onPlayerMove` tests
 * positions against the box and calls `onReceiver`, which hands the supply over at once or opens a
 * timed prompt. `isWaitting` and `pickingPlayer` hold that prompt: while it is open, entering the
 * box triggers nothing, until `closePrompt` or `onPlayerReceive` clears both.
 */
#include "Game/g1043/server/data/SupplyPoint.h"

#include "Game/g1043/server/GameMatch.h"
#include "Game/g1043/server/util/SupplyUtil.h"
#include "engine_base/util/NumberUtil.h"
#include "engine_server/world/EngineWorld.h"
#include "host/server/NpcEntity.h"

namespace gamelayer::g1043 {
namespace {

/// The pick-up box of a supply point: one block on either side on x and z.
constexpr double supplyRange = 1;
/// A player effect's name counts only when it is longer than this.
constexpr std::size_t shortEffectName = 7;

} // namespace

SupplyPoint::SupplyPoint(GameMatch& gameMatch, const SupplyPointRow& config)
    : id(config.id), refreshInterval(config.refreshInterval), position(config.position), match(gameMatch) {}

void SupplyPoint::randomSupply(const SupplyPointRow& config) {
    const SupplySettingRow* drawn =
        config.supplyIds.empty() ? nullptr
                                 : match.config.supplies.getSupplySettingById(match.random.pick(config.supplyIds));
    // With no ids, or an id without a row, nothing is shown or registered here and the box is not
    // set, so `inArea` stays false.
    if (!drawn) {
        match.supplies.randomSupplyLater(refreshInterval);
        return;
    }
    setting = *drawn;
    time = drawn->time;
    image = drawn->image;
    entityId =
        match.room.engineWorld().addActorNpc(position, 0, drawn->model, EngineWorld::figure([&](host::NpcEntity& npc) {
                                                 npc.setSkillName("idle");
                                                 npc.setHaloEffectName(drawn->effect);
                                                 npc.setCanCollided(false);
                                             }));
    initArea(supplyRange);
    match.supplies.onAddSupplyPoint(shared_from_this());
}

// The sizes are halves around `position`: a range of 1 at (10, 5, 10) gives a box from (9, 3.5, 9)
// to (11, 6.5, 11).
void SupplyPoint::initArea(double range) {
    setBox({range, range * 1.5, range});
}

void SupplyPoint::setBox(const Vector3& halfSize) {
    box.emplace(std::vector<Vector3>{
        {position.x - halfSize.x, position.y - halfSize.y, position.z - halfSize.z},
        {position.x + halfSize.x, position.y + halfSize.y, position.z + halfSize.z},
    });
}

bool SupplyPoint::inArea(const Vector3& point) const {
    return box && box->inArea(point);
}

void SupplyPoint::onPlayerMove(GamePlayer& player, const Vector3& point) {
    if (inArea(point)) {
        // An open prompt blocks this for its own player too, so moving about inside the box does
        // not restart it.
        if (!isWaitting) onReceiver(player);
    } else if (isOpenFor(player.userId)) {
        closePrompt();
    }
}

void SupplyPoint::onReceiver(GamePlayer& player) {
    // Every trigger brings a replacement, also one that only opens the prompt.
    match.supplies.randomSupply(refreshInterval);
    if (!setting) return;
    if (time <= 0) return onPlayerReceive(player.userId);
    openPrompt(player, image, pickupBackground, time);
}

void SupplyPoint::openPrompt(GamePlayer& player, std::string_view promptImage, std::string_view background,
                             double seconds) {
    match.packets.sendVortiqChangeWeapon(player.rakssid, promptImage, background, seconds * 1000);
    isWaitting = true;
    pickingPlayer = player.userId;
}

void SupplyPoint::closePrompt() {
    // The state below is cleared even when the player is gone; otherwise the point would stay
    // blocked for everyone.
    if (pickingPlayer)
        if (const auto player = match.players.byUserId(*pickingPlayer))
            match.packets.sendVortiqChangeWeapon(player->rakssid, "", "", 0);
    isWaitting = false;
    pickingPlayer.reset();
}

void SupplyPoint::onRemove() {
    match.supplies.onRemoveSupplyPoint(*this);
    if (entityId) match.room.engineWorld().removeEntity(*entityId);
    entityId.reset();
}

void SupplyPoint::onPlayerReceive(UserId userId) {
    const auto player = match.players.byUserId(userId);
    if (!player) return;
    // A player who is gone has returned above with the point still in place. Past that check it is
    // taken, even if it has no setting to give.
    onRemove();
    isWaitting = false;
    pickingPlayer.reset();
    if (!setting) return;
    // An effect name of 7 characters is skipped and one of 8 counts, provided its time is above 0.
    if (setting->playerEffect.size() > shortEffectName && setting->playerEffectTime > 0)
        player->addCustomEffect("SupplyPoint" + toText(id), setting->playerEffect, setting->playerEffectTime);
    SupplyUtil::onPlayerPickup(setting->type, Value(setting->value), *player);
}

} // namespace gamelayer::g1043
