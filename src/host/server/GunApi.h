#pragma once

#include <string_view>

namespace gamelayer::host {

/// How one kind of gun shoots.
struct GunPluginSetting {
    int gunId = 0;
    int gunType = 0;
    double damage = 0;
    int maxBulletNum = 0;
    double knockback = 0;
    /// The item that it fires.
    int bulletId = 0;
    double shootRange = 0;
    /// Seconds between shots.
    double cdTime = 0;
    double sniperDistance = 0;
    int bulletPerShoot = 0;
    double bulletOffset = 0;
};

/// The guns of the world. A mode sets them before anybody logs in. Optional.
class GunApi {
public:
    static constexpr std::string_view subjectName = "GunApi";

    virtual ~GunApi() = default;
    /// Adds or replaces the setting of that gun. `ItemApi::isGunItem` knows it from then on.
    virtual void setGunSetting(const GunPluginSetting& setting) = 0;
    /// A clip of that item holds so many bullets.
    virtual void setBulletClipSetting(int itemId, int capacity) = 0;
};

} // namespace gamelayer::host
