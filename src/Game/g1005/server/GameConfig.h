#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "Game/common/area/Area.h"
#include "Game/g1005/server/Define.h"
#include "engine_server/inventory/RandomChest.h"

namespace gamelayer::g1005 {

struct ItemCount {
    int id = 0;
    int num = 0;
};

/// A row of chest columns, set anew at every reset of its team.
struct ChestStrip {
    Vector3i beginPos;
    Vector3i endPos;
    int height = 0;
};

/// A part of the map. It reaches from the bottom of the world to the top: only x and z are tested.
struct MapArea {
    common::Area bounds;
    /// Kept with the area; no rule uses it.
    double height = 0;
    std::vector<ChestStrip> randomInv;

    bool inArea(const Vector3i& position) const { return bounds.inBlockPlaceArea(position); }

    static MapArea read(const Field& area);
};

/// Its chests hold flags of that kind.
struct FlagArea {
    MapArea area;
    int flagId = 0;
};

/// Where a flag of that kind counts for the team.
struct FlagPlatform {
    Vector3i flagLoc;
    int flagId = 0;
};

struct TeamConfig {
    int id = 0;
    std::string name;
    Vector3i signPos;
    MapArea bornArea;
    /// Where its players spawn.
    Vector3i bornLoc;
    std::vector<FlagArea> flagArea;
    /// Of two at one position the later stays.
    std::map<Vector3i, FlagPlatform> flagPlatforms;

    /// Red for the first team, blue for any other.
    std::string_view color() const { return id == 1 ? TextFormat::colorRed : TextFormat::colorBlue; }
};

/// The two kinds of flag, which are wool of two colours, as an item and as a placed block alike.
namespace FlagConfig {
struct Flag {
    int blockId = 0;
    int meta = 0;
};
std::optional<Flag> flag(int kind);
} // namespace FlagConfig

/// The map's "config.yml".
struct GameConfig {
    /// Minutes.
    double gameTime = 0;
    /// Seconds.
    double gameOverTime = 0;
    double resetTime = 0;
    int startPlayers = 0;
    std::vector<ItemCount> initItems;
    /// Read, though no rule uses them.
    std::vector<ItemCount> sppItems;
    std::map<std::string, std::vector<ItemCount>> clzItems;
    /// What a chest in a born area is filled with.
    RandomChest inventory;
    /// In file order; the first two play.
    std::vector<TeamConfig> teams;
    /// The base address of the clan-war reward service.
    std::string rewardAddr;

    /// None for an id beyond the list.
    const TeamConfig* getTeamConfig(int id) const;

    static GameConfig read(const Field& config);
};

} // namespace gamelayer::g1005
