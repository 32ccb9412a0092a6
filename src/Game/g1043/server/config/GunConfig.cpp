/*
 * Loads the guns, hands their settings to the host and draws random guns by weight within a
 * category. `initGuns` fills a map by item id that owns the rows, while the file-order list and
 * the category pools point into it. `prepareGuns` then walks that list, so it has to follow.
 * `getRandomGun` and `canDraw` both lay the weights of a pool end to end in file order, and must
 * keep agreeing on that layout.
 */
#include "Game/g1043/server/config/GunConfig.h"

#include <cmath>

#include "Game/g1043/server/GameMatch.h"
#include "engine_base/Errors.h"
#include "engine_base/Random.h"
#include "host/server/GunApi.h"
#include "host/server/HostApi.h"

namespace gamelayer::g1043 {
namespace {

/// What one clip of any gun's bullets holds.
constexpr int clipCapacity = 64;

// Keeps a cell without a value apart from a 0, so that the setting built later can leave the field
// out.
std::optional<double> gunNumber(const Field& cell) {
    if (!cell.hasValue()) return std::nullopt;
    return cell.number();
}

std::optional<int> gunInteger(const Field& cell) {
    if (!cell.hasValue()) return std::nullopt;
    return cell.integer();
}

std::string gunText(const Field& cell) {
    return cell.hasValue() ? cell.text() : std::string{};
}

GunRow readGun(const Field& row) {
    GunRow gun{.gunId = row.integerKey(),
               .itemId = row["itemId"].required().integer(),
               .type = gunInteger(row["type"]),
               .name = gunText(row["name"]),
               .image = gunText(row["image"]),
               .spareBullet = gunNumber(row["spareBullet"]),
               .bulletId = gunInteger(row["bulletId"]),
               .bulletNum = gunInteger(row["maxBulletNum"]),
               .hurtBlock = gunNumber(row["hurtBlock"]),
               .pickupBulletNum = gunNumber(row["pickupBulletNum"]),
               .attack = gunNumber(row["attack"]),
               .range = gunNumber(row["range"]),
               .speed = gunNumber(row["speed"]),
               .knockback = gunNumber(row["knockback"]),
               .recoil = gunNumber(row["recoil"]),
               .sniperDistance = gunNumber(row["sniperDistance"]),
               .bulletPerShoot = gunInteger(row["bulletPerShoot"]),
               .bulletOffset = gunNumber(row["bulletOffset"]),
               .gunHeadShot = gunNumber(row["gunHeadShot"]),
               .mouseSensitivity = gunNumber(row["mouseSensitivity"]),
               .bulletEffect = gunText(row["bulletEffect"]),
               .flameEffect = gunText(row["flameEffect"]),
               .isPiercing = gunNumber(row["isPiercing"]),
               .explosionRange = gunNumber(row["explosionRange"]),
               .gravityVelocity = gunNumber(row["gravityVelocity"]),
               .bounceTimes = gunInteger(row["bounceTimes"]),
               .isAutoShoot = gunNumber(row["isAutoShoot"]),
               .quality = gunInteger(row["quality"]),
               .weight = row["weight"].numberOr(0),
               .gunType = gunInteger(row["gunType"]),
               .bulletSpeed = row["bulletSpeed"].numberOr(-1),
               .actor = gunText(row["actor"]),
               .propertyIds = gunText(row["propertyIds"]),
               .headName = gunText(row["headName"]),
               .shootSpeed = row["shootSpeed"].numberOr(0)};
    // A negative weight would lower the pool's total and raise the remainder in `getRandomGun`,
    // upsetting the shares of the other guns.
    if (gun.weight < 0) row["weight"].fail("expected a weight of 0 or more");
    return gun;
}

/// An effect is handed over only when its name is longer than this.
constexpr std::size_t shortestEffect = 7;

// A name of 7 characters or fewer yields none; from 8 on it is passed along.
std::optional<std::string> effectOf(const std::string& name) {
    if (name.size() <= shortestEffect) return std::nullopt;
    return name;
}

// Three outcomes: no value stays none, 0 is false, and any other number is true.
std::optional<bool> flagOf(const std::optional<double>& cell) {
    if (!cell) return std::nullopt;
    return *cell != 0;
}

/// How the gun shoots; a field without a value leaves the host's own.
host::GunPluginSetting newGunSetting(const GunRow& gun) {
    // The host's `gunId` receives the item id, not the row's own `gunId`. `bulletSpeed` has a
    // default in the row, so it is handed over even when the cell gave none, as -1.
    return {.gunId = gun.itemId,
            .gunType = gun.type,
            .damage = gun.attack,
            .maxBulletNum = gun.bulletNum,
            .knockback = gun.knockback,
            .bulletId = gun.bulletId,
            .shootRange = gun.range,
            .cdTime = gun.speed,
            .sniperDistance = gun.sniperDistance,
            .bulletPerShoot = gun.bulletPerShoot,
            .bulletOffset = gun.bulletOffset,
            .recoil = gun.recoil,
            .mouseSensitivity = gun.mouseSensitivity,
            .headshotDamage = gun.gunHeadShot,
            .bulletSpeed = gun.bulletSpeed,
            .bulletEffect = effectOf(gun.bulletEffect),
            .flameEffect = effectOf(gun.flameEffect),
            .isPiercing = flagOf(gun.isPiercing),
            .explosionRange = gun.explosionRange,
            .gravityVelocity = gun.gravityVelocity,
            .bounceTimes = gun.bounceTimes,
            .isAutoShoot = flagOf(gun.isAutoShoot)};
}

} // namespace

void GunConfig::init(GameMatch& match, const Field& rows) {
    initGuns(rows);
    // Needs the guns already read: with an empty list the host would get no settings.
    prepareGuns(match.room.host().require<host::GunApi>());
}

// Call it once for each object: the containers are not cleared, and a second pass would add the
// pool weights again.
void GunConfig::initGuns(const Field& rows) {
    for (const Field& row : rows.entries()) {
        GunRow read = readGun(row);
        const auto [placed, isNew] = guns.emplace(read.itemId, std::move(read));
        if (!isNew) row["itemId"].fail("another gun has this item id");
        // Point at the row in the map, not at `read`, which was moved from and ends with this
        // pass. Later inserts into a `std::map` leave its elements where they are.
        const GunRow& gun = placed->second;
        ordered.push_back(&gun);
        if (gun.gunType) pools[*gun.gunType].guns.push_back(&gun);
    }
    for (auto& [type, pool] : pools) {
        for (const GunRow* gun : pool.guns) pool.weight += gun->weight;
    }
}

// Repeats the layout of `getRandomGun` without drawing. With weights 0.5, 0.3 and 2 the draws are
// 0, 1 and 2. The first gun spans 0 to 0.5 and gets 0; the second spans 0.5 to 0.8, which holds no
// whole number, so it gives false; the third spans 0.8 to 2.8 and gets 1 and 2.
bool GunConfig::canDraw(const GunRow& gun) const {
    if (!gun.gunType || gun.weight <= 0) return false;
    const auto found = pools.find(*gun.gunType);
    if (found == pools.end()) return false;
    const Pool& pool = found->second;
    double before = 0;
    for (const GunRow* other : pool.guns) {
        // Compares addresses, so `gun` must be a row that this object handed out. A copy would
        // match nothing, and `before` would grow to the weight of the whole pool.
        if (other == &gun) break;
        before += other->weight;
    }
    // The draws that give it are the whole numbers from its start up to but not including its end.
    const double first = std::ceil(before);
    return first < before + gun.weight && first <= std::floor(pool.weight);
}

void GunConfig::prepareGuns(host::GunApi& api) const {
    for (const GunRow* gun : ordered) {
        // Guns that share a bullet id set the same capacity again. A gun without a bullet id skips
        // this step but still gets its setting.
        if (gun->bulletId) api.setBulletClipSetting(*gun->bulletId, clipCapacity);
        api.setGunSetting(newGunSetting(*gun));
    }
}

const GunRow* GunConfig::getGunByItemId(int itemId) const {
    const auto found = guns.find(itemId);
    return found != guns.end() ? &found->second : nullptr;
}

// Draws from the match's own generator; the other overload does the work and needs no match.
const GunRow* GunConfig::getRandomGun(GameMatch& match, int type) const {
    return getRandomGun(match.random, type);
}

const GunRow* GunConfig::getRandomGun(Random& random, int type) const {
    const auto found = pools.find(type);
    // An unknown category throws, while an unlucky draw returns null, so callers can tell the two
    // apart; `hasPool` answers beforehand.
    if (found == pools.end()) throw UsageError("no gun of category " + std::to_string(type) + " to draw from");
    const Pool& pool = found->second;
    // The whole weight itself is a draw too, and gives nothing: the caller draws again.
    auto left = static_cast<double>(random.between<std::int64_t>(0, static_cast<std::int64_t>(pool.weight)));
    // With weights 3 and 2 the draws run from 0 to 5: 0 to 2 give the first gun, 3 and 4 the
    // second, and 5 leaves 0 and gives none. The comparison has to stay strict, or a gun of weight
    // 0 could be picked when the remainder is 0.
    for (const GunRow* gun : pool.guns) {
        left -= gun->weight;
        if (left < 0) return gun;
    }
    return nullptr;
}

} // namespace gamelayer::g1043
