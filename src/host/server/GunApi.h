#pragma once

#include <optional>
#include <string_view>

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
