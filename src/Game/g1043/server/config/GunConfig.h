#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine_base/value/Field.h"

namespace gamelayer::g1043 {

class GameMatch;

/// The weapon categories; a gun's category is also the slot of the loadout in which it sits.
namespace GunType {
inline constexpr int Rifle = 1;
inline constexpr int Pistol = 2;
inline constexpr int CloseIn = 3;
inline constexpr int Snipe = 4;
inline constexpr int Bazooka = 5;
} // namespace GunType

namespace Quality {
inline constexpr int General = 1;
inline constexpr int Rare = 2;
inline constexpr int Epic = 3;
inline constexpr int Legend = 4;
inline constexpr int Surplus = 5;
} // namespace Quality

/// A row of "GunConfig.csv". A number cell that holds no number leaves its field empty, unless it has a default.
struct GunRow {
    int gunId = 0;
    int itemId = 0;
    std::string name;
    std::string image;
    std::optional<double> spareBullet;
    std::optional<int> bulletId;
    std::optional<double> hurtBlock;
    std::optional<double> pickupBulletNum;
    std::optional<double> attack;
    std::optional<int> quality;
    double weight = 0;
    std::optional<int> gunType;
    std::string actor;
    std::string propertyIds;
    std::string headName;
    double shootSpeed = 0;
};

/// The guns of "GunConfig.csv", by item id, and their pools by category; hands their settings to the host.
class GunConfig {
public:
    void init(GameMatch& match, const Field& rows);

    /// None for an item that is no gun.
    const GunRow* getGunByItemId(int itemId) const;
    /// A gun of the category weighted by the rows' weights, or none (also for the rare draw of the whole weight).
    const GunRow* getRandomGun(GameMatch& match, int type) const;
    /// The guns of the category in table order; empty for a category without guns.
    std::vector<const GunRow*> getGunsByType(int type) const;
};

} // namespace gamelayer::g1043
