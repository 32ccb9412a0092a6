#pragma once

#include <map>
#include <string>
#include <vector>

#include "Game/common/shop/ShopList.h"
#include "Game/g1027/server/Define.h"
#include "engine_base/util/VectorUtil.h"
#include "host/server/PlayerItems.h"
#include "host/server/RespawnShopApi.h"

namespace gamelayer {
class Field;
class Random;
} // namespace gamelayer

namespace gamelayer::server {
class FileUtil;
}

namespace gamelayer::g1027 {

using Enchantments = std::vector<host::Enchantment>;

/// A box of whole blocks, every bound included, whichever way round its corners are given.
struct Box {
    Vector3i min;
    Vector3i max;

    static Box between(const Vector3i& a, const Vector3i& b);
    Vector3i randomPoint(Random& random) const;
};

/// A team of "teams.csv": its start point in its cage, the cage, and the box in which its players come back.
struct TeamRow {
    int id = 0;
    std::string name;
    Vector3 initPos;
    Box cage;
    Box respawn;
};

struct TeamConfig {
    /// In file order; team 1 is always there.
    std::vector<TeamRow> teams;

    /// Team 1's row for a team that has none.
    const TeamRow& getTeam(int id) const;
};

/// An item that lays a bridge of `len` blocks of `blockId` ahead of the player.
struct Bridge {
    int id = 0;
    int blockId = 0;
    int len = 0;
};

/// From its `time` of running match on, `num` snowballs appear at every second that is a multiple of `cd`.
struct SnowSpeed {
    int time = 0;
    int cd = 0;
    int num = 0;
};

struct SnowBallPoint {
    int life = 0;
    Vector3 pos;
    /// In file order, never empty.
    std::vector<SnowSpeed> speed;
};

/// A wall between islands, built at the start and removed at second `time` of the running match.
struct IslandWall {
    std::string fileName;
    Vector3i pos;
    int time = 0;
    /// 0 for none.
    int message = 0;
    /// 1 chat, 2 top tips, 3 bottom tips, 4 centre tips; anything else chat.
    int position = 0;
};

/// A box of "chestArea.csv", in which one chest of that loot group is placed.
struct ChestArea {
    int id = 0;
    Box box;
    int chestTeamId = 0;
};

/// A draw row of "chestTeam.csv": a chest content of a loot group with its weight.
struct ChestDraw {
    int id = 0;
    int chestTeamId = 0;
    int chestId = 0;
    int weight = 0;
};

/// An item of a chest content, "chest.csv".
struct ChestItem {
    int id = 0;
    int itemId = 0;
    int num = 0;
    int meta = 0;
    Enchantments enchantments;
};

struct ChestConfig {
    std::vector<ChestArea> area;
    std::vector<ChestDraw> chestTeam;
    /// The items of each content, in file order.
    std::map<int, std::vector<ChestItem>> chest;
};

/// A row of "enchantmentShop.csv": an enchanted item owned for good once bought.
struct EnchantmentRow {
    /// Purchases and the stored document name it by this text.
    std::string id;
    std::string title;
    int itemId = 0;
    int meta = 0;
    int num = 0;
    std::string name;
    std::string image;
    std::string description;
    double price = 0;
    Enchantments enchantments;
};

struct StartItem {
    int itemId = 0;
    int meta = 0;
    int num = 0;
};

/// The map: "config.yml" and its nine tables.
struct GameConfig {
    int waitingPlayerTime = 60;
    int assignTeamTime = 0;
    int gameTime = 1200;
    int gameOverTime = 30;
    int startPlayers = 1;
    int respawnTime = 3;
    int gameTipShowTime = 3;
    int hpRecoverCD = 0;
    double hpRecover = 0;
    int entityItemLifeTime = 6000;
    bool isKeepInventory = false;
    double playerHp = 20;
    int canRespawnBeforeTime = 500;
    int respawnAdMaxTimes = 1;
    double snowBallDamage = 1;

    common::ShopList shop;
    std::vector<Bridge> bridges;
    std::vector<SnowBallPoint> snowBall;
    std::vector<IslandWall> islandWall;

    ChestConfig chests;
    TeamConfig teams;
    /// Row n prices a player's n-th respawn of the match.
    std::map<int, host::RespawnGoods> respawnGoods;
    /// The snowball hits that a block of that id takes.
    std::map<int, int> block;
    std::vector<std::pair<int, double>> blockHardness;
    std::vector<EnchantmentRow> enchantments;
    std::vector<StartItem> playerInitItem;

    static GameConfig read(const server::FileUtil& files, const Field& config);

    /// None for a respawn that no row prices.
    const host::RespawnGoods* getRespawnGoodById(int n) const;
    const EnchantmentRow* findEnchantmentById(std::string_view id) const;
    const Bridge* findBridge(int itemId) const;
};

} // namespace gamelayer::g1027
