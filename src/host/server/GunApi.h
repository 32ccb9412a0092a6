#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine_base/Ids.h"

namespace gamelayer::host {

/// How one kind of gun shoots. A field without a value leaves the host's own, or the one set before, as it is.
struct GunPluginSetting {
    int gunId = 0;
    std::optional<int> gunType;
    std::optional<double> damage;
    std::optional<int> maxBulletNum;
    std::optional<double> knockback;
    /// The item that it fires.
    std::optional<int> bulletId;
    std::optional<double> shootRange;
    /// Seconds between shots.
    std::optional<double> cdTime;
    std::optional<double> sniperDistance;
    std::optional<int> bulletPerShoot;
    std::optional<double> bulletOffset;
    /// How far a shot throws the aim up; a player's own reduction is taken from it.
    std::optional<double> recoil;
    /// How fast the aim follows the pointer.
    std::optional<double> mouseSensitivity;
    /// The damage of a shot that hits the head, where the rules allow it (`RulesApi::setAllowHeadshot`).
    std::optional<double> headshotDamage;
    /// How fast a shot flies, in blocks a second.
    std::optional<double> bulletSpeed;
    /// The effects of the flying shot and of the muzzle.
    std::optional<std::string> bulletEffect;
    std::optional<std::string> flameEffect;
    /// Whether a shot goes on through what it hits.
    std::optional<bool> isPiercing;
    /// How far around the point of impact a shot hurts; none for a plain shot.
    std::optional<double> explosionRange;
    /// How fast a shot drops.
    std::optional<double> gravityVelocity;
    /// How often a shot bounces off blocks before it stops.
    std::optional<int> bounceTimes;
    /// Whether the gun fires by itself while it aims at somebody, where automatic fire is on (`setAutoShootEnable`).
    std::optional<bool> isAutoShoot;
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
    /// Switches automatic fire for one player, or for `everyone`, from now on.
    virtual void setAutoShootEnable(Rakssid target, bool enabled) = 0;
};

} // namespace gamelayer::host
