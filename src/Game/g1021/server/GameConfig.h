#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

#include "Game/common/area/Area.h"
#include "Game/common/shop/ShopList.h"
#include "engine_base/util/VectorUtil.h"

namespace gamelayer {
class Field;
}

namespace gamelayer::g1021 {

/// The effect that picking up an item gives.
struct Buff {
    int effect = 0;
    int time = 0;
    int level = 0;
};

/// The item that a potion spawns as, and how long it lies in the world.
struct Potion {
    int item = 0;
    int lifeTime = 0;
};

/// Stepping into `entry` moves a racer to `exit`.
struct Tunnel {
    common::Area entry;
    Vector3 exit;
};

/// Every `spawnTime` seconds one item of `potion` appears at each position of `list`.
struct PotionSpawn {
    int potion = 0;
    int spawnTime = 1;
    std::vector<Vector3> list;
};

/// A checkpoint: reaching `region` scores `score`, and `point` becomes the racer's respawn point.
struct Checkpoint {
    common::Area region;
    int score = 0;
    Vector3 point;
};

/// A course of the map.
struct Site {
    /// Part of the rank keys, so it holds no ".".
    std::string name;
    /// The only place where racers may move during the start countdown.
    common::Area initRegion;
    Vector3 initPoint;
    std::set<int> fatalBlock;
    std::vector<Tunnel> tunnels;
    std::vector<PotionSpawn> potions;
    /// In course order; never empty.
    std::vector<Checkpoint> stages;
};

/// The figure that shows a course's boards.
struct RankNpc {
    Vector3 pos;
    double dir = 0;
    std::string name;
};

/// The best-score boards of one course.
struct RankBoard {
    std::string site;
    RankNpc npc;
};

/// A figure that talks to whoever meets it.
struct SessionNpc {
    Vector3 pos;
    double yaw = 0;
    std::string name;
    std::string message;
    std::string actor;
    int session_npc_type = 0;
};

/// The race's "config.yml".
struct GameConfig {
    Vector3 initPos;
    int speedLevel = 0;
    int playerMin = 1;
    int waitTime = 0;
    int readyTime = 0;
    int gameTime = 1;
    int reviveTime = 0;
    /// By item id.
    std::map<int, Buff> buffs;
    /// By potion id.
    std::map<int, Potion> potions;
    std::vector<Site> sites;
    common::ShopList shops;
    /// The items of every goods of the shop, which a racer keeps across deaths and visits.
    std::set<int> need_save_items;
    std::vector<RankBoard> ranks;
    std::vector<SessionNpc> session_npc;

    static GameConfig read(const Field& config);

    /// The board of that course, or null.
    const RankBoard* boardOf(const std::string& site) const;
};

} // namespace gamelayer::g1021
