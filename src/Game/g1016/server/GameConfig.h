#pragma once

#include <array>
#include <map>
#include <string>
#include <vector>

#include "Game/common/area/Area.h"
#include "Game/common/loot/TypedLoot.h"
#include "Game/common/vehicle/WorldVehicles.h"
#include "Game/common/weapon/GunSettings.h"
#include "Game/g1016/server/Define.h"

namespace gamelayer::host {
class ItemApi;
}

namespace gamelayer::g1016 {

/// A whole number between the bounds, both included, which may be fractional. Between bounds that hold no whole
/// number it is the lower bound, and nothing is drawn.
double drawWithin(Random& random, double low, double high);

/// The map's "airplane.yml": the line that the aircraft flies, and where its players may leave it.
struct AirplaneConfig {
    /// The aircraft starts on its rim and ends on its rim.
    common::Area startBox;
    /// The line's middle point lies in it, which lies within the start box's x-z rectangle.
    common::Area centerBox;
    common::Area landingBox;
    /// Blocks a second, by aircraft id. The match flies aircraft 1.
    std::map<int, double> speeds;

    static AirplaneConfig read(const Field& airplane);

    Vector3 randomStartPoint(Random& random) const;
    Vector3 randomCenterPoint(Random& random) const;
    /// Where the line from the start through the centre leaves the start box, at its top, rounded up.
    Vector3 getEndPoint(const Vector3& start, const Vector3& centre) const;
    bool inLandingArea(const Vector3& pos) const { return landingBox.inArea(pos); }
};

/// One poison phase: how hard it hits and how fast its boundary closes in.
struct PoisonRow {
    double damage;
    /// Seconds between two hits of a player outside.
    double damageOnTime;
    /// Blocks a second.
    double moveSpeed;
};

/// The map's "map.yml": the map box and the five phases. Rows count by their place in the list, not by `id`.
struct MapConfig {
    std::array<PoisonRow, phaseCount> poisonArea;
    /// The side of each safe square, none larger than the one before.
    std::array<double, phaseCount> safeSize;
    /// The side of the square, at the map box's lower corner, in which the first safe area lies.
    double mapSize;
    common::Area mapArea;

    static MapConfig read(const Field& map);
};

/// A chest that the map puts into the world when the match starts, filled at its first opening.
struct ConfiguredChest {
    Vector3i pos;
    /// Given as the block's meta.
    int yaw;
    /// Loot types, filled in this order.
    std::vector<std::string> types;
    int itemId;
};

/// The map's "chest.yml".
struct ChestConfig {
    common::TypedLoot loot;
    std::vector<ConfiguredChest> chest;

    static ChestConfig read(const Field& file, const host::ItemApi& items);
};

/// The map's "airsupport.yml".
struct AirSupportConfig {
    common::TypedLoot loot;
    /// The column of a drop is searched from the higher to the lower, both included.
    int heightHigh;
    int heightLow;
    std::vector<std::string> types;

    static AirSupportConfig read(const Field& file, const host::ItemApi& items);
};

/// A box where players enter, drawn at random.
struct SpawnArea {
    int id;
    common::Area area;
};

/// The map's "config.yml", with the files that it names. Times are seconds.
struct GameConfig {
    int startPlayers;
    int waitingPlayerTime;
    int gameTime;
    int gameOverTime;
    /// From the start to the first safe area.
    int safeAreaTime;
    /// From the showing of safe area k to the begin of poison phase k.
    std::array<int, phaseCount> poisonAreaTime;
    /// From the close of a phase to its air drop.
    int airSupportTime;
    double horizontalSpeed;
    double verticalSpeed;
    std::vector<SpawnArea> initPosArea;
    Vector3 initPos;
    double medicinePack;
    double medicinePotion;

    ChestConfig chest;
    common::WorldVehicles vehicle;
    AirplaneConfig airplane;
    AirSupportConfig airSupport;
    MapConfig map;
    common::GunSettings weapon;

    static GameConfig read(Room& room, const Field& config);
};

} // namespace gamelayer::g1016
