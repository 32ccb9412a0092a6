#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine_base/value/Field.h"

namespace gamelayer {
class Random;
}

namespace gamelayer::host {
class GunApi;
}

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
    /// The host's kind of gun.
    std::optional<int> type;
    std::string name;
    std::string image;
    std::optional<double> spareBullet;
    std::optional<int> bulletId;
    /// The magazine.
    std::optional<int> bulletNum;
    /// What one shot takes from a block's hit points.
    std::optional<double> hurtBlock;
    std::optional<double> pickupBulletNum;
    std::optional<double> attack;
    std::optional<double> range;
    /// Seconds between shots.
    std::optional<double> speed;
    std::optional<double> knockback;
    std::optional<double> recoil;
    std::optional<double> sniperDistance;
    std::optional<int> bulletPerShoot;
    std::optional<double> bulletOffset;
    std::optional<double> gunHeadShot;
    std::optional<double> mouseSensitivity;
    std::string bulletEffect;
    std::string flameEffect;
    std::optional<double> isPiercing;
    std::optional<double> explosionRange;
    std::optional<double> gravityVelocity;
    std::optional<int> bounceTimes;
    std::optional<double> isAutoShoot;
    std::optional<int> quality;
    /// Its share of the random draws of its category; 0 is never drawn.
    double weight = 0;
    /// Its category, `GunType`; a gun without one is in no pool.
    std::optional<int> gunType;
    double bulletSpeed = -1;
    std::string actor;
    std::string propertyIds;
    std::string headName;
    double shootSpeed = 0;
};

/// The guns of "GunConfig.csv", by item id, and their pools by category; hands their settings to the host.
class GunConfig {
public:
    /// Reads the rows and hands every gun's settings to the host.
    void init(GameMatch& match, const Field& rows);
    void initGuns(const Field& rows);
    /// The clip of each gun's bullets, then the gun's setting, gun by gun.
    void prepareGuns(host::GunApi& api) const;

    /// None for an item that is no gun.
    const GunRow* getGunByItemId(int itemId) const;
    /// A gun of the category weighted by the rows' weights, or none (also for the rare draw of the whole weight).
    /// A category without guns must not be drawn from.
    const GunRow* getRandomGun(GameMatch& match, int type) const;
    const GunRow* getRandomGun(Random& random, int type) const;
    /// Whether a category has guns to draw from.
    bool hasPool(int type) const { return pools.contains(type); }
    /// Whether some draw of its category gives it: a weight of its own is not enough when the weights are fractions,
    /// since the draw takes whole numbers.
    bool canDraw(const GunRow& gun) const;
    /// The guns in file order.
    const std::vector<const GunRow*>& all() const { return ordered; }

private:
    /// By item id; their addresses stay.
    std::map<int, GunRow> guns;
    std::vector<const GunRow*> ordered;
    /// By category, in file order, with the sum of their weights.
    struct Pool {
        std::vector<const GunRow*> guns;
        double weight = 0;
    };
    std::map<int, Pool> pools;
};

} // namespace gamelayer::g1043
