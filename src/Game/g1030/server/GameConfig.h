#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "Game/common/area/Area.h"
#include "Game/common/rank/RankNpcs.h"
#include "Game/common/shop/ShopList.h"
#include "Game/common/world/TipNpcs.h"
#include "engine_base/util/VectorUtil.h"

namespace gamelayer {
class Field;
}

namespace gamelayer::server {
class FileUtil;
}

namespace gamelayer::g1030 {

/// A guard snowman or a flag as the map places it.
struct CreatureConfig {
    Vector3 initPos;
    std::string actor;
    std::string name;
    double hp = 0;
    double yaw = 0;
};

/// A flag pays `num` items of `rewardId` to its attacker's team once its hit points fall to `rewardHp`.
struct FlagConfig : CreatureConfig {
    int rewardId = 0;
    int num = 0;
    double rewardHp = 0;
};

struct TeamConfig {
    std::string name;
    Vector3 initPos;
    Vector3 waitPos;
    /// The team's own ground, bounds included.
    common::Area area;
    CreatureConfig guradSnowman;
    std::vector<FlagConfig> flag;
};

/// From `after` seconds of fight on, `count` snowballs every `interval` + 1 seconds.
struct SnowballSpeed {
    int after = 0;
    int interval = 0;
    int count = 0;
};

/// Every `period` seconds from the start of its stage, within the window (`startTime`, `stopTime`).
struct Supply {
    int period = 1;
    double amount = 0;
    int startTime = 0;
    int stopTime = 0;
};

struct PotionDrop {
    std::vector<Vector3> pos;
    int id = 0;
    int life = 0;
    int interval = 1;
    int count = 0;
    int startTime = 0;
};

struct BlockAttr {
    int id = 0;
    double hardness = 0;
};

/// A row of "SownBallPromote.csv": what a snowball of this level does, and the price of the next level.
struct SnowBall {
    std::string id;
    std::string name;
    std::string desc;
    std::string image;
    /// Damage to an obstacle block ("level").
    double damageToF = 0;
    /// Damage to an enemy player ("value").
    double damageToP = 0;
    /// Damage to an enemy snowman or flag ("nextValue").
    double damageToSF = 0;
    /// 0: no upgrade is sold from this level.
    double price = 0;
};

/// A row of "ObstaclePromote.csv": `num` items of `itemId` for `price`.
struct ObstacleOffer {
    std::string key;
    std::string id;
    std::string name;
    std::string desc;
    std::string image;
    double price = 0;
    int itemId = 0;
    int num = 0;
};

struct SnowBallConfig {
    /// By level, "1" to "3".
    std::map<std::string, SnowBall, std::less<>> snowBalls;

    /// The row of that level; null when there is none.
    const SnowBall* getSnowballByLevel(int level) const;
};

/// The battle's "config.yml" and its two tables.
struct GameConfig {
    /// Teams 1 and 2.
    std::vector<TeamConfig> teams;
    int waitingTime = 0;
    int readyTime = 1;
    int fightTime = 1;
    int finalTime = 1;
    int minPlayers = 1;
    double heightLimit = 0;
    double initMoney = 0;
    double attackRewradMoney = 0;
    double killRewradMoney = 0;
    Supply moneyGrowth;
    std::vector<SnowballSpeed> snowballSpeed;
    double snowballProportion = 1;
    bool enableBreak = false;
    /// Hit points by block kind.
    std::map<int, double> obstacle;
    int initObstacleId = 0;
    int initObstacleCount = 0;
    Supply tnt;
    int respawnWait = 0;
    int respawnCount = 0;
    PotionDrop potion;
    common::Area airBlockArea;
    int floorId = 0;
    double floorSize = 1;
    std::vector<BlockAttr> block_attrs;
    common::RankBoard ranks;
    std::vector<common::TipNpc> tipNpc;
    common::ShopList shops;
    SnowBallConfig snowBall;
    /// In file order.
    std::vector<ObstacleOffer> ObstacleCom;

    static GameConfig read(const Field& config, const server::FileUtil& files);

    /// The team of that number, or null.
    const TeamConfig* team(int teamId) const;
    /// The offer whose id, as a number, is that one.
    const ObstacleOffer* getObstacle(int id) const;
};

} // namespace gamelayer::g1030
