#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Game/common/area/Area.h"
#include "Game/common/kit/InventoryConfig.h"
#include "Game/common/looks/ClothesList.h"
#include "Game/common/respawn/RespawnWaits.h"
#include "Game/common/shop/ShopList.h"
#include "Game/common/skill/SkillConfig.h"
#include "Game/g1029/server/Define.h"
#include "engine_base/util/VectorUtil.h"
#include "engine_base/value/Field.h"
#include "engine_server/pay/WalletUtils.h"

namespace gamelayer::common {
class RankNpcConfig;
}

namespace gamelayer::server {
class Room;
}

namespace gamelayer::g1029 {

/// The attributes of a player who has no class, from "defaultAttr".
struct DefaultAttr {
    std::string type;
    double health = 20;
    double speed = 0;
    double attack = 0;
    double defense = 0;
    double defenseX = 0;
};

/// A merchant of the "merchants" list. Whatever its group, it shows commodity list 1.
struct MerchantRecord {
    std::string name;
    Vector3 initPos;
    double yaw = 0;
    int groupId = 0;
    /// The figure that the reading of the map put up.
    EntityId entityId;
};

/// A side of "TeamConfig.csv": where its members wait for the fight and where they come back after a death.
struct TeamRow {
    int id = 0;
    std::string name;
    std::string color;
    Vector3i preparePos;
    Vector3i rebirthPos;
    double yaw = 0;
};

/// An item that every player gets at the class selection and after every rebirth, from "BasicProp.csv".
struct BasicProp {
    int id = 0;
    int meta = 0;
    int num = 0;
};

/// A wall of "AreaOfEliminate.csv" that closes a base until the fight.
struct WallBox {
    int id = 0;
    Vector3i min;
    Vector3i max;
};

/// A team's base creature, from "Basement.csv".
struct BasementRow {
    int id = 0;
    int teamId = 0;
    std::string actor;
    std::string aiFile;
    Vector3 position;
    double yaw = 0;
    double attack = 0;
    double defenseX = 0;
    /// Positive: the pay of a hit is shared out over it.
    double hp = 1;
    double attackCd = 0;
    double attackDistance = 0;
    int attackNum = 0;
    double money = 0;
    std::string type;
};

/// The effect that a tower's hit puts on a player: id, level and seconds, in that order in the cell.
struct TowerBuff {
    int id = 0;
    int lv = 0;
    int time = 0;
};

/// A tower place of "Tower.csv", which serves the tower, its ruins and every rebuilt tower.
struct TowerRow {
    int id = 0;
    int teamId = 0;
    std::string aiFile;
    std::string actor;
    Vector3 position;
    double yaw = 0;
    int ruinsId = 0;
    std::string ruinsAIFile;
    std::string ruinsActor;
    std::string ruinsName;
    std::string tipHint;
    int price = 0;
    double defenseX = 0;
    double attack = 0;
    /// Positive, as for a basement.
    double hp = 1;
    double attackDistance = 0;
    double attackCd = 0;
    int attackCount = 0;
    TowerBuff buff;
    double money = 0;
    std::string type;
};

/// A mine of "MineResource.csv": a box of one block kind that pays for every block broken in it.
struct MineRow {
    std::string id;
    int blockId = 0;
    Vector3i corner1;
    Vector3i corner2;
    /// "#" for none.
    std::string effect;
    double yaw = 0;
    /// `goldItem` pays gold.
    int itemId = 0;
    double num = 0;
    double damage = 0;
    double score = 0;
};

/// A tool of "ToolAttr.csv".
struct ToolRow {
    int itemId = 0;
    double distance = 0;
    double efficiency = 0;
    double durability = 0;
    double moneyPercent = 1;
    double digScore = 1;
};

/// One level of a class, from "Occupation.csv".
struct OccupationRow {
    std::string index;
    std::string id;
    int level = 0;
    std::string name;
    std::string content;
    std::string image;
    std::string displayName;
    std::string inventoryId;
    std::vector<common::ClothesPart> actors;
    double speed = 0;
    double health = 20;
    double attack = 0;
    double defense = 0;
    double defenseX = 0;
    /// 0: no next level.
    double price = 0;
    double togglePrice = 0;
    double goldOfKill = 0;
    double goldOfCompensation = 0;
    int itemIdOfKill = 0;
    int itemNumOfKill = 0;
    std::string type;
    double regeneratesHP = 0;
};

/// A figure at which the class panel is offered, from "OccupationNpc.csv".
struct OccupationNpcRow {
    std::string id;
    std::string name;
    std::string actor;
    Vector3 position;
    double yaw = 0;
};

/// A goods of "Commodity.csv", which every merchant shows in list 1.
struct CommodityRow {
    int key = 0;
    int type = 0;
    std::string desc;
    std::string image;
    std::string tipDesc;
    int id = 0;
    int meta = 0;
    int num = 0;
    int coinId = 0;
    double price = 0;
};

/// The whole map of a tower-defence match: "config.yml" and its sixteen tables. Reading it puts up the merchants and
/// the boards and hands the host its settings, which is why it needs the room.
struct GameConfig {
    Vector3i initPos;
    std::int64_t worldTime = 6000;
    int prepareTime = 60;
    int gamePrepareTime = 60;
    int gameTime = 1200;
    int gameOverTime = 30;
    int startPlayers = 1;
    DefaultAttr defaultAttr;
    std::vector<CoinMapping> coinMapping;
    std::vector<MerchantRecord> merchants;
    common::ShopList shop;
    common::RespawnWaits respawn;

    std::vector<CommodityRow> commodities;
    std::vector<int> cannotDrop;
    /// By team id.
    std::map<int, TeamRow> teams;
    /// By row key.
    std::map<int, BasicProp> basicProps;
    /// By row key.
    std::map<int, WallBox> walls;
    /// By row key.
    std::map<int, BasementRow> basements;
    std::vector<TowerRow> towers;
    std::vector<MineRow> mines;
    /// By item id.
    std::map<int, ToolRow> tools;
    /// By attacker type, "#" and attacked type.
    std::map<std::string, double, std::less<>> attackX;
    std::vector<OccupationNpcRow> occupationNpcs;
    common::InventoryConfig inventory;
    /// Sorted by "index" as text.
    std::vector<OccupationRow> occupations;
    common::SkillEffectConfig skillEffects;
    common::SkillConfig skills{common::SkillConfig::Form::Classes};

    /// Reads "config.yml" and the tables in the order in which the host expects their settings.
    static GameConfig read(Room& room, const Field& config, common::RankNpcConfig& rankNpcs);

    /// 1 for a pair without a row.
    double getAttackX(std::string_view attacker, std::string_view attacked) const;
    bool isCannotDrop(int itemId) const;
    const ToolRow* getTool(int itemId) const;
    /// −1 for an item that is no tool.
    double getDurability(int itemId) const;
    double getMoneyPercent(int itemId) const;
    double getDigScore(int itemId) const;
    /// The first row of that class and level.
    const OccupationRow* getOccupation(std::string_view id, int level) const;
    /// Every class that has a row of level 0, at level 0.
    std::map<std::string, int> initNormalOccupation() const;
    /// The kit of a class row; another kit where its id has none, and none only without any kit.
    const common::Kit* kitOf(const OccupationRow& row) const;
};

} // namespace gamelayer::g1029
