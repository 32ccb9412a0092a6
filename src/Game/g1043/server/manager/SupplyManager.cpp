/*
 * Keeps two registries, supply points and lying guns, which fill only through the onAdd methods
 * and shrink through the onRemove ones. Configured points are drawn up to a maximum, at once or by
 * timer; guns and death-box supplies are placed on request. Moves, confirmations and closings
 * reach the registered objects over copies of the maps, because those calls can add or remove
 * entries. A move in the running process also updates the player's nearest legendary gun.
 */
#include "Game/g1043/server/manager/SupplyManager.h"

#include <algorithm>
#include <vector>

#include "Game/g1043/server/GameMatch.h"
#include "Game/g1043/server/data/SupplyPoint.h"
#include "Game/g1043/server/data/WeaponSupply.h"

namespace gamelayer::g1043 {
namespace {

/// The stored distance of a player without a nearest legendary gun.
constexpr double noWeaponDistance = 5000;

// Shares ownership of every entry: an object erased during a loop over the copy stays alive until
// the copy goes.
template <class Supply>
std::vector<std::shared_ptr<Supply>> snapshot(const std::map<EntityId, std::shared_ptr<Supply>>& registry) {
    std::vector<std::shared_ptr<Supply>> copy;
    copy.reserve(registry.size());
    for (const auto& [entityId, supply] : registry) copy.push_back(supply);
    return copy;
}

// Compares the object as well as the id, so that a supply whose entity id now leads to another
// object does not count as registered.
template <class Supply>
bool isRegistered(const std::map<EntityId, std::shared_ptr<Supply>>& registry, const Supply& supply) {
    if (!supply.entityId) return false;
    const auto found = registry.find(*supply.entityId);
    return found != registry.end() && found->second.get() == &supply;
}

/// A pick-up can raise events before it returns; a player who died or left in one takes nothing more.
bool canStillTake(const GamePlayer& player) {
    return player.isLife && player.getEntityPlayer() != nullptr;
}

} // namespace

void SupplyManager::init() {
    for (int created = 0; created < match.config.supplies.getMaxSupplyCount(match); ++created) randomSupply(0);
}

void SupplyManager::randomSupply(double seconds) {
    if (seconds <= 0) return createSupply();
    randomSupplyLater(seconds);
}

void SupplyManager::randomSupplyLater(double seconds) {
    // Negative seconds count as 0, and 2.5 becomes 2500. The limit is tested when the timer fires,
    // not here. The callback holds a bare pointer to this manager, which must still exist then.
    match.room.luaTimer().schedule([this] { createSupply(); }, Millis{std::max(seconds, 0.0) * 1000});
}

void SupplyManager::createSupply() {
    const SupplyConfig& config = match.config.supplies;
    // Death-box supplies take up room too: with a maximum of 10, 8 configured points and 2 of
    // those leave no place for another.
    if (getSupplyCount() >= config.getMaxSupplyCount(match)) return;
    const SupplyPointRow* record = &config.randomSupply(match);
    // Stops at the first id that is not registered yet. After 50 redraws the last record is used
    // even if its id is present, so the loop ends even when every row is taken.
    for (int redraw = 0; redraw < maxRedraws && isSupplyExist(record->id); ++redraw)
        record = &config.randomSupply(match);
    const auto point = std::make_shared<SupplyPoint>(match, *record);
    point->randomSupply(*record);
}

bool SupplyManager::isSupplyExist(std::int64_t id) const {
    return std::ranges::any_of(SupplyPoints, [&](const auto& entry) { return entry.second->id == id; });
}

int SupplyManager::getSupplyCount() const {
    return static_cast<int>(SupplyPoints.size());
}

void SupplyManager::onAddSupplyPoint(const std::shared_ptr<SupplyPoint>& supply) {
    if (supply->entityId) SupplyPoints.insert_or_assign(*supply->entityId, supply);
}

void SupplyManager::onAddWeaponSupply(const std::shared_ptr<WeaponSupply>& supply) {
    if (supply->entityId) guns.insert_or_assign(*supply->entityId, supply);
}

void SupplyManager::onRemoveSupplyPoint(const SupplyPoint& supply) {
    // The key is read from the supply itself, so it must still have its entity id when it is
    // reported gone.
    if (isRegistered(SupplyPoints, supply)) SupplyPoints.erase(*supply.entityId);
}

void SupplyManager::onRemoveWeaponSupply(const WeaponSupply& supply) {
    if (isRegistered(guns, supply)) guns.erase(*supply.entityId);
}

void SupplyManager::onPlayerMove(GamePlayer& player, const Vector3& position) {
    // What the pass adds (a replacement made at once, a dropped gun) is first offered the next move.
    for (const auto& point : snapshot(SupplyPoints)) {
        if (!canStillTake(player)) return;
        // An earlier pick-up of this pass may have removed a point that the copy still holds.
        if (isRegistered(SupplyPoints, *point)) point->onPlayerMove(player, position);
    }
    for (const auto& gun : snapshot(guns)) {
        if (!canStillTake(player)) return;
        if (isRegistered(guns, *gun)) gun->onPlayerMove(player, position);
    }
    if (match.Process && match.Process->isRunning(player.siteId)) setClosestWeapon(player, position);
}

// With a range of 30 and a stored distance of 5000, guns at 40, 20 and 25 leave the one at 20: 40
// is out of range, 20 beats 5000, and 25 does not beat 20. When the loop reaches the stored gun
// and finds it beyond the range, the distance goes back to 5000, so the guns after it can be
// chosen.
void SupplyManager::setClosestWeapon(GamePlayer& player, const Vector3& position) {
    const double range = match.config.weaponWarningRange;
    for (const auto& gun : snapshot(guns)) {
        if (gun->quality() != Quality::Legend) continue;
        const double distance = gun->getDistance(position);
        if (player.closestWeapon.id == gun->entityId && distance > range) {
            gun->inWarning = false;
            player.resetClosestWeapon({}, noWeaponDistance);
        } else if (distance < player.closestWeapon.distance && distance <= range) {
            player.resetClosestWeapon(gun->entityId, distance);
        }
    }
    if (!player.closestWeapon.id) return;
    // The stored gun may have left the registry since an earlier move; then the stored id and
    // distance are reset instead of a warning being given.
    const auto nearest = guns.find(*player.closestWeapon.id);
    if (nearest != guns.end())
        nearest->second->setWarning(player);
    else
        player.resetClosestWeapon({}, noWeaponDistance);
}

void SupplyManager::playerReceiveWeapon(UserId userId) {
    // The client's word is taken: neither the time since the prompt opened nor his place is tested.
    for (const auto& point : snapshot(SupplyPoints))
        if (point->isOpenFor(userId)) return point->onPlayerReceive(userId);
    for (const auto& gun : snapshot(guns))
        if (gun->isOpenFor(userId)) return gun->onPlayerReceive(userId);
}

// Unlike playerReceiveWeapon, which stops at the first open prompt, this goes through both
// registries to the end.
void SupplyManager::closeFor(UserId userId) {
    for (const auto& point : snapshot(SupplyPoints))
        if (point->isOpenFor(userId)) point->closePrompt();
    for (const auto& gun : snapshot(guns))
        if (gun->isOpenFor(userId)) gun->closePrompt();
}

void SupplyManager::addLyingGun(std::int64_t id, const Vector3& position, int gunId, int bullets,
                                std::optional<UserId> banFor) {
    const auto gun = std::make_shared<WeaponSupply>(match, id, position, gunId, bullets);
    gun->randomSupply();
    if (banFor) gun->setBan(*banFor);
}

// Goes past the maximum and the duplicate test of createSupply. The drawn row's own position gives
// way to the one passed in.
void SupplyManager::addDieSupply(const Vector3& position) {
    auto record = match.config.supplies.randomDieSupply(match);
    if (!record) return;
    record->position = position;
    const auto point = std::make_shared<SupplyPoint>(match, *record);
    point->randomSupply(*record);
}

} // namespace gamelayer::g1043
