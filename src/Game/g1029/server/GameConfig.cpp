/*
 * Turns the map's configuration and its CSV tables into one GameConfig, and hands the host its
 * share on the way: merchants, goods, creature settings, block and tool attributes, and skills.
 * The small readers each turn one row into a struct and refuse cells they cannot use;
 * GameConfig::read calls them table by table, teams before the bases and towers that refer to
 * them. After that the methods at the end only look things up in the loaded rows, and answer with
 * a default or null where there is no row.
 */
#include "Game/g1029/server/GameConfig.h"

#include <algorithm>

#include <fmt/core.h>

#include "Game/common/looks/ClothesList.h"
#include "Game/common/rank/RankNpcs.h"
#include "engine_base/util/NumberUtil.h"
#include "engine_base/util/StringUtil.h"
#include "engine_server/Room.h"
#include "engine_server/inventory/MerchantUtil.h"
#include "engine_server/util/FileUtil.h"
#include "engine_server/world/EngineWorld.h"
#include "host/server/HostApi.h"
#include "host/server/ItemSkillApi.h"
#include "host/server/MonsterApi.h"
#include "host/server/RulesApi.h"
#include "host/server/ShopApi.h"

namespace gamelayer::g1029 {
namespace {

/// The host's kind of a creature that stands and shoots.
constexpr int standingMonster = 4;
/// Ruins wait this long between their (never made) attacks.
constexpr double ruinsAttackCd = 100;

// For columns that have to be filled; those that may be left blank go through textOrEmpty.
std::string text(const Field& row, std::string_view column) {
    return row[column].required().text();
}

/// "#" stands for an empty text.
std::string textOrEmpty(const Field& row, std::string_view column) {
    const Field cell = row[column];
    return cell.hasValue() ? cell.text() : "";
}

/// A divisor of the rules, which must be above 0.
double positive(const Field& cell) {
    const double value = cell.number();
    // Written as a negation so that a NaN is refused as well, which a test for value <= 0 would
    // let through.
    if (!(value > 0)) cell.fail("expected a number above 0");
    return value;
}

// Takes any number, so a fraction is not refused here but left to newVector3i, whereas readWall
// insists on integers.
Vector3i integerCell(const Field& row, std::string_view x, std::string_view y, std::string_view z) {
    return VectorUtil::newVector3i(row[x].number(), row[y].number(), row[z].number());
}

// Keeps fractions, for figures and creatures that need not stand on whole coordinates.
Vector3 cell(const Field& row, std::string_view x, std::string_view y, std::string_view z) {
    return {row[x].number(), row[y].number(), row[z].number()};
}

/// The pieces of a cell split at "#", each a number.
std::vector<double> numbersIn(const Field& cell, std::size_t count) {
    std::vector<double> numbers;
    // With a count of 3, "5#1#10" gives 5, 1 and 10, while "5#1" is refused by the size check at
    // the end.
    for (const std::string& piece : StringUtil::split(cell.required().text(), "#")) {
        const auto number = toNumber(piece);
        // The next line reads the number without another test, so it relies on fail() not coming
        // back.
        if (!number) cell.fail(fmt::format("expected numbers joined by \"#\", found \"{}\"", piece));
        numbers.push_back(*number);
    }
    if (numbers.size() != count) cell.fail(fmt::format("expected {} numbers joined by \"#\"", count));
    return numbers;
}

DefaultAttr readDefaultAttr(const Field& attr) {
    return {.type = attr["type"].required().text(),
            .health = attr["health"].number(),
            .speed = attr["speed"].number(),
            .attack = attr["attack"].number(),
            .defense = attr["defense"].number(),
            .defenseX = attr["defenseX"].number()};
}

MerchantRecord readMerchant(const Field& entry) {
    // The four numbers are x, y, z and the yaw. The entity id is not set here: read() fills it in
    // once the merchant stands in the world.
    const std::vector<double> place = entry["initPos"].numbers(4);
    return {.name = entry["name"].textOr(""),
            .initPos = {place[0], place[1], place[2]},
            .yaw = place[3],
            .groupId = entry["groupId"].integer()};
}

CommodityRow readCommodity(const Field& row) {
    return {.key = row.integerKey(),
            .type = row["type"].integer(),
            .desc = text(row, "desc"),
            .image = textOrEmpty(row, "image"),
            .tipDesc = textOrEmpty(row, "tipDesc"),
            .id = row["id"].integer(),
            .meta = row["meta"].integer(),
            .num = row["num"].integer(),
            .coinId = row["coinId"].integer(),
            .price = row["price"].number()};
}

/// Every row goes to merchant list 1, in the order of the row keys.
std::vector<CommodityRow> readCommodities(Room& room, const Field& table) {
    std::vector<CommodityRow> rows;
    for (const Field& row : table.entries()) rows.push_back(readCommodity(row));
    // Sorting comes before the loop so that the host gets the goods in key order; the returned
    // rows keep that order too.
    std::ranges::stable_sort(rows, {}, &CommodityRow::key);
    for (const CommodityRow& row : rows) {
        const host::Commodity commodity{.itemId = row.id,
                                        .itemMeta = row.meta,
                                        .itemNum = row.num,
                                        .coinId = row.coinId,
                                        .price = row.price,
                                        .desc = row.desc,
                                        .notify = 0,
                                        .image = row.image,
                                        .tipDesc = row.tipDesc};
        MerchantUtil{room.host().shop()}.addCommodity(1, row.type, commodity);
    }
    return rows;
}

TeamRow readTeam(const Field& row) {
    return {.id = row["ID"].integer(),
            .name = text(row, "Name"),
            .color = text(row, "Color"),
            .preparePos = integerCell(row, "PreparePosX", "PreparePosY", "PreparePosZ"),
            .rebirthPos = integerCell(row, "RebirthPosX", "RebirthPosY", "RebirthPosZ"),
            .yaw = row["Yaw"].number()};
}

// The two corners may be given in any order, since each axis is sorted on its own: X1 = 5 and X2 =
// -5 give min.x = -5 and max.x = 5. Whoever uses the box can count on min being no greater than
// max.
WallBox readWall(const Field& row) {
    const Vector3i first{row["X1"].integer(), row["Y1"].integer(), row["Z1"].integer()};
    const Vector3i second{row["X2"].integer(), row["Y2"].integer(), row["Z2"].integer()};
    return {.id = row["AreaID"].integer(),
            .min = {std::min(first.x, second.x), std::min(first.y, second.y), std::min(first.z, second.z)},
            .max = {std::max(first.x, second.x), std::max(first.y, second.y), std::max(first.z, second.z)}};
}

// registerMonsters later passes the id, the AI file and the distance, cooldown and count of the
// attack to the host. The rest, such as hp, defenseX and money, stays in GameConfig.
BasementRow readBasement(const Field& row) {
    return {.id = row["ID"].integer(),
            .teamId = row["TeamID"].integer(),
            .actor = text(row, "Actor"),
            .aiFile = text(row, "AIFile"),
            .position = cell(row, "PosX", "PosY", "PosZ"),
            .yaw = row["Yaw"].number(),
            .attack = row["Attack"].number(),
            .defenseX = row["DefenseX"].number(),
            .hp = positive(row["HP"]),
            .attackCd = row["AttackCD"].number(),
            .attackDistance = row["AttackDistance"].number(),
            .attackNum = row["AttackNum"].integer(),
            .money = row["Money"].number(),
            .type = text(row, "Type")};
}

// One row describes two creatures: the tower itself, and the ruins with an id, AI file, actor and
// name of their own. registerMonsters makes a separate setting for each of them.
TowerRow readTower(const Field& row) {
    // The three pieces are the buff's id, level and time, in this order. They are cut to integers
    // below, so 2.7 would become 2.
    const std::vector<double> buff = numbersIn(row["buff"], 3);
    return {
        .id = row["id"].integer(),
        .teamId = row["teamId"].integer(),
        .aiFile = text(row, "AIFile"),
        .actor = text(row, "actor"),
        .position = cell(row, "x", "y", "z"),
        .yaw = row["yaw"].number(),
        .ruinsId = row["ruinsId"].integer(),
        .ruinsAIFile = text(row, "ruinsAIFile"),
        .ruinsActor = text(row, "ruinsActor"),
        .ruinsName = textOrEmpty(row, "ruinsName"),
        .tipHint = text(row, "tipHint"),
        .price = row["price"].count(),
        .defenseX = row["defenseX"].number(),
        .attack = row["attack"].number(),
        .hp = positive(row["hp"]),
        .attackDistance = row["attackDistance"].number(),
        .attackCd = row["attackCd"].number(),
        .attackCount = row["attackCount"].integer(),
        .buff = {.id = static_cast<int>(buff[0]), .lv = static_cast<int>(buff[1]), .time = static_cast<int>(buff[2])},
        .money = row["money"].number(),
        .type = text(row, "type")};
}

// A blank coordinate counts as 0 instead of being refused. The corners stay as written, so corner1
// need not be the lower one, unlike the min of a WallBox.
MineRow readMine(const Field& row) {
    const auto corner = [&](std::string_view x, std::string_view y, std::string_view z) {
        const auto coordinate = [&](std::string_view column) {
            return row[column].hasValue() ? row[column].number() : 0;
        };
        return VectorUtil::newVector3i(coordinate(x), coordinate(y), coordinate(z));
    };
    return {.id = text(row, "id"),
            .blockId = row["blockId"].integer(),
            .corner1 = corner("x1", "y1", "z1"),
            .corner2 = corner("x2", "y2", "z2"),
            .effect = text(row, "effect"),
            .yaw = row["yaw"].number(),
            .itemId = row["itemId"].integer(),
            .num = row["num"].number(),
            .damage = row["damage"].number(),
            .score = row["score"].number()};
}

// Distance and efficiency also go to the host in read(); durability, moneyPercent and digScore are
// kept for the getters at the end.
ToolRow readTool(const Field& row) {
    return {.itemId = row["itemId"].integer(),
            .distance = row["distance"].number(),
            .efficiency = row["efficiency"].number(),
            .durability = row["durability"].number(),
            .moneyPercent = row["moneyPercent"].number(),
            .digScore = row["digScore"].number()};
}

// A class has one row per level: its rows share the id and differ in level, and getOccupation
// searches for that pair. index only gives the rows their order, and inventoryId is resolved later
// by kitOf.
OccupationRow readOccupation(const Field& row) {
    return {.index = text(row, "index"),
            .id = text(row, "id"),
            .level = row["level"].count(),
            .name = text(row, "name"),
            .content = text(row, "content"),
            .image = text(row, "image"),
            .displayName = textOrEmpty(row, "displayName"),
            .inventoryId = text(row, "inventoryId"),
            .actors = common::readClothesList(row["actors"].required()),
            .speed = row["speed"].number(),
            .health = row["health"].number(),
            .attack = row["attack"].number(),
            .defense = row["defense"].number(),
            .defenseX = row["defenseX"].number(),
            .price = row["price"].number(),
            .togglePrice = row["togglePrice"].number(),
            .goldOfKill = row["goldOfKill"].number(),
            .goldOfCompensation = row["goldOfCompensation"].number(),
            .itemIdOfKill = row["itemIdOfKill"].integer(),
            .itemNumOfKill = row["itemNumOfKill"].count(),
            .type = text(row, "type"),
            .regeneratesHP = row["regeneratesHP"].number()};
}

OccupationNpcRow readOccupationNpc(const Field& row) {
    return {.id = text(row, "id"),
            .name = textOrEmpty(row, "name"),
            .actor = text(row, "actor"),
            .position = cell(row, "x", "y", "z"),
            .yaw = row["yaw"].number()};
}

// Keeps the order of the table and any rows that repeat an id; byKey below does neither.
template <class Read>
auto rowsOf(const Field& table, Read read) {
    std::vector<std::invoke_result_t<Read, const Field&>> rows;
    for (const Field& row : table.entries()) rows.push_back(read(row));
    return rows;
}

template <class Row, class Read>
std::map<int, Row> byKey(const Field& table, Read read) {
    std::map<int, Row> rows;
    // emplace leaves an existing entry alone, so the first row of a key wins. A repeated row is
    // still read, and a bad cell in it is still refused.
    for (const Field& row : table.entries()) rows.emplace(row.integerKey(), read(row));
    return rows;
}

void registerMonsters(host::MonsterApi& monsters, const GameConfig& game) {
    for (const auto& [key, row] : game.basements) {
        // The setting is filed under the row's own ID column, not under the key of the map, which
        // comes from the table's row key.
        monsters.addMonsterSetting({.monsterId = row.id,
                                    .monsterBtTree = row.aiFile,
                                    .monsterType = standingMonster,
                                    .attackType = 3,
                                    .isAutoAttack = true,
                                    .attackDistance = row.attackDistance,
                                    .attackCd = row.attackCd,
                                    .attackCount = row.attackNum});
    }
    for (const TowerRow& row : game.towers) {
        monsters.addMonsterSetting({.monsterId = row.id,
                                    .monsterBtTree = row.aiFile,
                                    .monsterType = standingMonster,
                                    .attackType = 3,
                                    .isAutoAttack = true,
                                    .attackDistance = row.attackDistance,
                                    .attackCd = row.attackCd,
                                    .attackCount = row.attackCount});
        // Ruins stand but do not strike: automatic attack is off and the distance is 0.
        // attackCount is not given and keeps the default of the struct.
        monsters.addMonsterSetting({.monsterId = row.ruinsId,
                                    .monsterBtTree = row.ruinsAIFile,
                                    .monsterType = standingMonster,
                                    .attackType = 1,
                                    .isAutoAttack = false,
                                    .attackDistance = 0,
                                    .attackCd = ruinsAttackCd});
    }
}

} // namespace

// Not a mere parse: merchants enter the world and settings reach the host while the tables are
// still being read. A second call on the same room would add the merchants again, and a map
// refused halfway leaves behind what was already handed over.
GameConfig GameConfig::read(Room& room, const Field& config, common::RankNpcConfig& rankNpcs) {
    const FileUtil& files = room.fileUtil();
    const std::vector<double> spawn = config["initPos"].numbers(3);
    // Most values may be missing: the times then become 60, 60, 1200 and 30 seconds, worldTime
    // 6000 and startPlayers 1.
    GameConfig game{.initPos = VectorUtil::newVector3i(spawn[0], spawn[1], spawn[2]),
                    .worldTime = config["worldTime"].hasValue() ? config["worldTime"].int64() : 6000,
                    .prepareTime = config["prepareTime"].secondsOr(60),
                    .gamePrepareTime = config["gamePrepareTime"].secondsOr(60),
                    .gameTime = config["gameTime"].secondsOr(1200),
                    .gameOverTime = config["gameOverTime"].secondsOr(30),
                    .startPlayers = config["startPlayers"].hasValue() ? config["startPlayers"].count() : 1,
                    .defaultAttr = readDefaultAttr(config["defaultAttr"].required())};
    game.coinMapping = config["coinMapping"].required().list(&CoinMapping::read);
    game.merchants = config["merchants"].required().list(&readMerchant);
    // Taken by reference so that the entity id ends up in game.merchants; on a copy it would be
    // lost.
    for (MerchantRecord& merchant : game.merchants)
        merchant.entityId = room.engineWorld().addMerchantNpc(merchant.initPos, merchant.yaw, merchant.name);
    game.shop = common::ShopList::read(config["shop"].required());
    // These go into the caller's object and do not become part of the GameConfig.
    rankNpcs.init(config["rankNpc"].required());
    game.respawn = common::RespawnWaits::read(config["respawn"].required());

    game.commodities = readCommodities(room, files.getConfigFromCsv("Commodity.csv"));
    for (const Field& row : files.getConfigFromCsv("CannotDropItem.csv").entries())
        game.cannotDrop.push_back(row["itemId"].integer());
    for (const Field& row : files.getConfigFromCsv("TeamConfig.csv").entries()) {
        TeamRow team = readTeam(row);
        // emplace returns false for an ID that is already there. The map is then refused, where
        // byKey would quietly keep the first row.
        if (!game.teams.emplace(team.id, std::move(team)).second) row["ID"].fail("expected one row per team");
    }
    // The table is fetched again merely to have a field at which the failure can be reported.
    if (game.teams.empty()) files.getConfigFromCsv("TeamConfig.csv").fail("expected at least one team");
    game.basicProps = byKey<BasicProp>(files.getConfigFromCsv("BasicProp.csv"), [](const Field& row) {
        return BasicProp{.id = row["id"].integer(), .meta = row["meta"].integer(), .num = row["num"].count()};
    });
    game.walls = byKey<WallBox>(files.getConfigFromCsv("AreaOfEliminate.csv"), readWall);

    // The table is kept in a variable because it is gone through twice: once for the rows, once
    // for the check. The check goes over the cells, so a failure points at the TeamID in question,
    // and it needs game.teams to be filled already.
    const Field basements = files.getConfigFromCsv("Basement.csv");
    game.basements = byKey<BasementRow>(basements, readBasement);
    // A base of no team could never be put up: the map is refused before anybody plays on it.
    for (const Field& row : basements.entries()) {
        if (!game.teams.contains(row["TeamID"].integer()))
            row["TeamID"].fail(fmt::format("expected a team of TeamConfig.csv, found {}", row["TeamID"].integer()));
    }
    const Field towers = files.getConfigFromCsv("Tower.csv");
    game.towers = rowsOf(towers, &readTower);
    for (const Field& row : towers.entries()) {
        if (!game.teams.contains(row["teamId"].integer()))
            row["teamId"].fail(fmt::format("expected a team of TeamConfig.csv, found {}", row["teamId"].integer()));
    }
    // Creatures are registered only after both team checks, so a map refused for an unknown team
    // has not given the host any settings for them.
    auto& monsters = room.host().require<host::MonsterApi>();
    registerMonsters(monsters, game);

    game.mines = rowsOf(files.getConfigFromCsv("MineResource.csv"), &readMine);
    auto& rules = room.host().require<host::RulesApi>();
    // Hardness goes straight to the host; GameConfig keeps no copy of it.
    for (const Field& row : files.getConfigFromCsv("BlockAttr.csv").entries())
        rules.setBlockAttr(row["blockId"].integer(), row["hardness"].number());
    for (const Field& row : files.getConfigFromCsv("ToolAttr.csv").entries()) {
        ToolRow tool = readTool(row);
        rules.setToolAttr(tool.itemId, tool.distance, tool.efficiency);
        // For a repeated item the last row wins, the reverse of byKey.
        game.tools.insert_or_assign(tool.itemId, tool);
    }
    // The key joins both types with "#" and has a direction: "a#b" and "b#a" are two entries.
    // getAttackX has to build it in exactly the same way.
    for (const Field& row : files.getConfigFromCsv("AttackX.csv").entries())
        game.attackX.insert_or_assign(text(row, "attacker") + "#" + text(row, "attacked"), row["attackX"].number());

    game.inventory.init(files.getConfigFromCsv("Inventory.csv"), true);
    game.occupationNpcs = rowsOf(files.getConfigFromCsv("OccupationNpc.csv"), &readOccupationNpc);
    game.occupations = rowsOf(files.getConfigFromCsv("Occupation.csv"), &readOccupation);
    // index is sorted as text, so "10" comes before "2". getOccupation and initNormalOccupation
    // both walk the rows in this order.
    std::ranges::stable_sort(game.occupations, {}, &OccupationRow::index);
    auto& skillHost = room.host().require<host::ItemSkillApi>();
    game.skillEffects.init(files.getConfigFromCsv("SkillEffect.csv"), skillHost);
    game.skills.init(files.getConfigFromCsv("Skill.csv"), skillHost);
    return game;
}

// The attacker comes first. With a single row for a against b that says 1.5, asking for a and b
// gives 1.5, while b and a finds nothing and gives 1.
double GameConfig::getAttackX(std::string_view attacker, std::string_view attacked) const {
    const auto found = attackX.find(std::string{attacker} + "#" + std::string{attacked});
    return found == attackX.end() ? 1 : found->second;
}

// An item listed twice makes no difference, as any count above 0 will do.
bool GameConfig::isCannotDrop(int itemId) const {
    return std::ranges::count(cannotDrop, itemId) > 0;
}

// Null means that the item has no row in ToolAttr.csv. The pointer leads into this config's own
// map, so it must not outlive the config.
const ToolRow* GameConfig::getTool(int itemId) const {
    const auto found = tools.find(itemId);
    return found == tools.end() ? nullptr : &found->second;
}

// -1 stands for an item without a row, which keeps it apart from a tool whose durability is 0.
double GameConfig::getDurability(int itemId) const {
    const ToolRow* tool = getTool(itemId);
    return tool ? tool->durability : -1;
}

// An item without a row gives 1 here and in getDigScore, so a caller cannot tell it from a tool
// whose row says 1; getTool can.
double GameConfig::getMoneyPercent(int itemId) const {
    const ToolRow* tool = getTool(itemId);
    return tool ? tool->moneyPercent : 1;
}

double GameConfig::getDigScore(int itemId) const {
    const ToolRow* tool = getTool(itemId);
    return tool ? tool->digScore : 1;
}

// Null if the class has no such level, for instance when asking for the level above its highest.
// If a pair occurs twice, the first row in index order is taken. The pointer leads into the
// occupations vector and is valid only as long as that stays unchanged.
const OccupationRow* GameConfig::getOccupation(std::string_view id, int level) const {
    const auto found =
        std::ranges::find_if(occupations, [&](const OccupationRow& row) { return row.id == id && row.level == level; });
    return found == occupations.end() ? nullptr : &*found;
}

const common::Kit* GameConfig::kitOf(const OccupationRow& row) const {
    return inventory.getInventory(row.inventoryId);
}

// Gives the classes owned from the start, each at level 0. Only a row of level 0 brings a class
// in: with rows 1/0, 1/1 and 2/1 (id/level) the result holds just "1" with 0, and class 2 is
// missing from it.
std::map<std::string, int> GameConfig::initNormalOccupation() const {
    std::map<std::string, int> owned;
    for (const OccupationRow& row : occupations) {
        if (row.level == 0) owned.emplace(row.id, 0);
    }
    return owned;
}

} // namespace gamelayer::g1029
