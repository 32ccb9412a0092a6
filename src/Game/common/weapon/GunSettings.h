#pragma once

#include <vector>

#include "host/server/GunApi.h"

namespace gamelayer {
class Field;
}

namespace gamelayer::common {

/// How many bullets a clip item holds.
struct BulletClip {
    int id;
    int capacity;
};

/// The guns and bullet clips of a map, from `{gun: [{id, damage, bulletId, knockback, maxBulletNum}], bullet: [{id,
/// capacity}]}`. Either list may be left out; a gun without `knockback` gets -1.
struct GunSettings {
    /// The bullet of a gun that names none, where a map does not say otherwise.
    static constexpr int defaultBulletId = 441;

    std::vector<host::GunPluginSetting> guns;
    std::vector<BulletClip> bullets;

    /// `defaultBulletId` stands in for a gun without `bulletId`.
    static GunSettings read(const Field& weapon, int defaultBulletId);
    /// Hands every gun, then every clip, to the host.
    void prepareWeapon(host::GunApi& api) const;

    /// The `maxBulletNum` of the first gun of that id; 10 for a gun that is not set here.
    int getGunMaxBullet(int gunId) const;
    /// The `bulletId` of the first gun of that id; `fallback` for a gun that is not set here.
    int getBulletIdByWeapon(int gunId, int fallback = defaultBulletId) const;
};

} // namespace gamelayer::common
