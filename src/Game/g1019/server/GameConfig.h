#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "Game/common/respawn/RespawnConfig.h"
#include "Game/common/shop/ShopList.h"
#include "Game/g1019/server/Define.h"
#include "engine_base/util/VectorUtil.h"
#include "engine_base/value/Field.h"
#include "host/server/MonsterApi.h"

namespace gamelayer::server {
class FileUtil;
}

namespace gamelayer::host {
class GunApi;
class ItemSkillApi;
} // namespace gamelayer::host

namespace gamelayer::g1019 {

/// The base of a player's attributes, before his level, arm and armour.
struct PlayerAttr {
    double hp;
    double attack;
    double defense;
    double attackX;
    double addHp;
    int maxLv;
};

/// The experience that each player level costs, from "player_level.csv".
struct PlayerLevelConfig {
    std::map<std::string, double, std::less<>> costs;
    double defaultUpgradeExp;

    double getUpgradeExpByLv(int lv) const;
};

/// One armour part at one level, from "equipment.csv".
struct EquipmentRow {
    int id;
    std::string part;
    int itemId;
    int level;
    std::string name;
    std::string image;
    std::string description;
    double hp;
    double attack;
    double defense;
    double speed;
    double addHp;
    double price;
};

struct EquipmentConfig {
    /// By part and level; a later row of one part and level replaces an earlier one.
    std::map<std::string, EquipmentRow, std::less<>> rows;

    const EquipmentRow* getEquipment(std::string_view part, int level) const;
    const EquipmentRow* getEquipmentById(int id) const;
};

/// One gun, from "arms.csv".
struct ArmRow {
    int id;
    int level;
    int itemId;
    std::string name;
    std::string image;
    int type;
    double attack;
    double range;
    double speed;
    int maxBullet;
    double knockback;
    double sniperDistance;
    int bulletPerShoot;
    double bulletOffset;
    double attackX;
    double price;
    /// What the arms panel says of it.
    std::string desc;
};

struct ArmsConfig {
    /// By level; a later row of one level replaces an earlier one.
    std::map<int, ArmRow> rows;
    /// Every row as the file holds them, also those that a later row of their level replaces: the host is given a
    /// gun for each.
    std::vector<ArmRow> inFileOrder;

    const std::map<int, ArmRow>& getArms() const { return rows; }
    const ArmRow* getArmByLv(int level) const;
    const ArmRow* getArmById(int id) const;
};

/// A visual effect that monsters' skills name by id, from "skill.csv".
struct SkillRow {
    int id;
    std::string name;
    double duration;
    double width;
    double height;
    double density;
    Vector3 color;
};

/// The potion effect that a monster's hit puts on a player.
struct HitEffect {
    int id;
    int time;
    int lv;
};

/// One kind of monster, from "monster.csv".
struct MonsterRow {
    /// The first cell, as the groups name it.
    std::string key;
    /// The first cell as a number, 0 when it is none: the id of the host's monster setting.
    int id;
    std::string actor;
    std::string aiFile;
    bool isUp;
    double hp;
    double attack;
    double defense;
    double attackX;
    double addHp;
    double exp;
    double gold;
    bool isChangeTarget;
    double changeTargetCd;
    bool isBoss;
    HitEffect effect;
    host::MonsterSetting setting;
};

/// A group of monsters of one kind, from "monster_num.csv".
struct MonsterNumRow {
    std::string id;
    std::string monsterId;
    int num;
};

/// One level of a match, from "game_level.csv".
struct GameLevelRow {
    int kills;
    int monsterLv;
    std::vector<std::string> monsterNumIds;
    std::string basementId;
    double gold;
    double exp;
};

/// One form of the basement, from "basement.csv".
struct BasementRow {
    std::string key;
    int id;
    int level;
    double hp;
    double defense;
};

/// A spawn point of a scene.
struct ScenePoint {
    Vector3 initPos;
    double yaw;
};

/// One battle scene, from its own file.
struct SceneFile {
    /// The language text that names it.
    int name;
    Vector3 initPos;
    ScenePoint basementPos;
    std::vector<ScenePoint> monsterPos;
    std::vector<ScenePoint> bossPos;

    static SceneFile read(const Field& scene);
};

/// A group of a level, with what it has made so far in the level.
struct LevelMonster {
    const MonsterNumRow* monsterNum;
    int generated = 0;
};

struct MonsterConfig {
    std::map<std::string, MonsterRow, std::less<>> rows;
    std::vector<const MonsterRow*> inFileOrder;

    const MonsterRow* getMonsterById(std::string_view id) const;
};

struct MonsterNumConfig {
    std::map<std::string, MonsterNumRow, std::less<>> rows;
    /// The row that stands in for an id that the table lacks.
    const MonsterNumRow* fallback = nullptr;

    const MonsterNumRow* getMonsterNumById(std::string_view id) const;
};

struct BasementConfig {
    std::map<std::string, BasementRow, std::less<>> rows;
    std::vector<const BasementRow*> inFileOrder;
    const BasementRow* fallback = nullptr;

    const BasementRow* getBasementById(std::string_view id) const;
};

struct GameLevelConfig {
    /// Levels 1, 2, 3 and so on; a level's kills are at most its monsters.
    std::vector<GameLevelRow> levels;
    /// The groups of each level, with the monster total, worked out once.
    std::vector<std::vector<const MonsterNumRow*>> groups;
    std::vector<double> totals;

    int getMaxLevel() const { return static_cast<int>(levels.size()); }
    /// The row of level 1 for a level without one; none in a map without levels.
    const GameLevelRow* getLevel(int n) const;
    int getKillsByLevel(int n) const;
    /// Its groups, none made yet, and their monster total.
    std::pair<std::vector<LevelMonster>, double> getMonstersByLevel(int n) const;
};

/// The map: "config.yml", its scene files and its eight tables.
struct GameConfig {
    Vector3 initPos;
    int waitingTime;
    int prepareTime;
    int selectMapTime;
    int gamePrepareTime;
    int gameLevelTime;
    int gameOverTime;
    int refreshMonsterTime;
    double refreshMonsterTimes;
    int startPlayers;
    int maxMonsters;
    double growthX;
    double correctionX;
    double basePercentage;
    double killPercentage;
    double PlayerUpgradeHealthReply;
    double BasementUpgradeHealthReply;
    std::vector<SceneFile> scenes;
    PlayerAttr playerAttr;
    Field rankNpc;
    common::ShopList shop;
    common::RespawnConfig respawn;
    MonsterConfig monster;
    PlayerLevelConfig playerLevel;
    MonsterNumConfig monsterNum;
    GameLevelConfig gameLevel;
    BasementConfig basement;
    EquipmentConfig equipment;
    ArmsConfig arms;
    std::vector<SkillRow> skills;

    static GameConfig read(const Field& config, const server::FileUtil& files);

    /// Level-scaled values grow by this at that level.
    double growth(int level) const;

    /// Hands the host the monster and basement settings, the guns and the skill effects, in that order.
    void prepare(host::MonsterApi& monsters, host::GunApi& guns, host::ItemSkillApi& skillApi) const;
};

} // namespace gamelayer::g1019
