/*
 * Turns a map's weapon settings into gun and clip lists, hands them to the host and answers
 * lookups by gun id. The lookups search the same list that `prepareWeapon` sends, and both work on
 * what `read` has filled in.
 */
#include "Game/common/weapon/GunSettings.h"

#include <algorithm>

#include "engine_base/value/Field.h"

namespace gamelayer::common {

GunSettings GunSettings::read(const Field& weapon, int defaultBulletId) {
    const Field settings = weapon.required();
    const auto readGun = [defaultBulletId](const Field& gun) {
        // The constants are the same for every gun; a map cannot set those fields.
        return host::GunPluginSetting{.gunId = gun["id"].integer(),
                                      .gunType = 0,
                                      .damage = gun["damage"].number(),
                                      .maxBulletNum = gun["maxBulletNum"].count(),
                                      .knockback = gun["knockback"].numberOr(-1),
                                      .bulletId = gun["bulletId"].integerOr(defaultBulletId),
                                      .shootRange = 0,
                                      .cdTime = 0,
                                      .sniperDistance = -1,
                                      .bulletPerShoot = -1,
                                      .bulletOffset = -1};
    };
    const auto readClip = [](const Field& clip) {
        return BulletClip{.id = clip["id"].integer(), .capacity = clip["capacity"].count()};
    };
    GunSettings read;
    // A list that is left out stays empty, so `prepareWeapon` sends nothing for it.
    if (settings["gun"].exists()) read.guns = settings["gun"].list(readGun);
    if (settings["bullet"].exists()) read.bullets = settings["bullet"].list(readClip);
    return read;
}

void GunSettings::prepareWeapon(host::GunApi& api) const {
    for (const host::GunPluginSetting& gun : guns) api.setGunSetting(gun);
    for (const BulletClip& clip : bullets) api.setBulletClipSetting(clip.id, clip.capacity);
}

int GunSettings::getGunMaxBullet(int gunId) const {
    const auto gun = std::ranges::find(guns, gunId, &host::GunPluginSetting::gunId);
    // 10 also covers a listed gun whose `maxBulletNum` is empty.
    return gun != guns.end() ? gun->maxBulletNum.value_or(10) : 10;
}

// `read` has already filled in its own default, so `fallback` rarely applies to a listed gun: read
// with default 5, a gun without `bulletId` gives 5 even for a fallback of 7, while an unlisted id
// gives 7.
int GunSettings::getBulletIdByWeapon(int gunId, int fallback) const {
    const auto gun = std::ranges::find(guns, gunId, &host::GunPluginSetting::gunId);
    return gun != guns.end() ? gun->bulletId.value_or(fallback) : fallback;
}

} // namespace gamelayer::common
