/*
 * Turns a map's settings and CSV tables into one GameConfig, and stops with a message at the
 * faulty field when a value breaks a rule. GameConfig::read takes the single settings first and
 * then the tables, handing each to a small reader that builds plain rows. References between
 * tables are checked while reading, so the lookups at the end can rely on them. Those lookups
 * return pointers or references into the config, which hold only as long as its containers stay
 * unchanged.
 */
#include "Game/g1027/server/GameConfig.h"

#include <algorithm>

#include <fmt/core.h>

#include "engine_base/Random.h"
#include "engine_base/util/StringUtil.h"
#include "engine_base/value/Field.h"
#include "engine_server/util/FileUtil.h"

namespace gamelayer::g1027 {

namespace {

/// The team whose start point is the server's, and whose object every player without a row of his own joins.
constexpr int firstTeam = 1;

// Joins the prefix and the axis to a column name: "respawnStart" reads respawnStartX,
// respawnStartY and respawnStartZ.
Vector3i corner(const Field& row, std::string_view prefix) {
    const auto at = [&](std::string_view axis) { return row[fmt::format("{}{}", prefix, axis)].integer(); };
    return {at("X"), at("Y"), at("Z")};
}

// Asks for three numbers, because the indexes below are not checked again.
Vector3i wholeVector(const Field& field) {
    const std::vector<double> values = field.numbers(3);
    return VectorUtil::newVector3i(values[0], values[1], values[2]);
}

/// Ids and levels joined by "#", paired by position; a pair of level 0 is dropped.
Enchantments readEnchantments(const Field& row) {
    // With ids "16#17" and levels "2#0" the result is the single pair 16 at level 2. A row without
    // enchantments can thus give any whole id with level 0.
    const Field ids = row["enchantId"], levels = row["enchantLevel"];
    const auto idTexts = StringUtil::split(ids.text(), "#"), levelTexts = StringUtil::split(levels.text(), "#");
    // The counts must agree before the loop, which uses one index for both lists.
    if (idTexts.size() != levelTexts.size())
        levels.fail(fmt::format("expected {} levels joined by \"#\", one for each enchantment", idTexts.size()));
    Enchantments pairs;
    for (std::size_t index = 0; index < idTexts.size(); ++index) {
        // An empty result means that the text is no number or not a whole one. Both are tested
        // before use, and the code below relies on fail not returning.
        const auto id = toNumber(idTexts[index]), level = toNumber(levelTexts[index]);
        const auto wholeId = id ? toInteger(*id) : std::nullopt;
        const auto wholeLevel = level ? toInteger(*level) : std::nullopt;
        if (!wholeId) ids.fail(fmt::format("expected whole numbers joined by \"#\", found \"{}\"", idTexts[index]));
        if (!wholeLevel)
            levels.fail(fmt::format("expected whole numbers joined by \"#\", found \"{}\"", levelTexts[index]));
        // The id is checked even when its level is 0, so a broken id does not slip through with a
        // dropped pair.
        if (*wholeLevel != 0) pairs.push_back({*wholeId, *wholeLevel});
    }
    return pairs;
}

// The order of the list is kept, and findBridge takes the first entry with a given id. Of two
// entries for one item the later is never found.
std::vector<Bridge> readBridges(const Field& list) {
    std::vector<Bridge> bridges;
    for (const Field& entry : list.items())
        bridges.push_back(
            {.id = entry["id"].integer(), .blockId = entry["blockId"].integer(), .len = entry["len"].count()});
    return bridges;
}

// A cd of 0 or less is refused here, so code that uses a SnowSpeed from the config can count on at
// least one second.
SnowSpeed readSpeed(const Field& row) {
    const int cd = row["cd"].integer();
    if (cd < 1) row["cd"].fail("expected a whole number of seconds above 0");
    return {.time = row["time"].seconds(), .cd = cd, .num = row["num"].count()};
}

// The speed list must hold at least one row, so no point comes out of here without a speed. An
// empty list of points is accepted.
std::vector<SnowBallPoint> readSnowBall(const Field& list) {
    std::vector<SnowBallPoint> points;
    for (const Field& entry : list.items()) {
        const Vector3 pos = entry["pos"].required().vector3();
        points.push_back(
            {.life = entry["life"].count(), .pos = pos, .speed = entry["speed"].required().nonEmptyList(readSpeed)});
    }
    return points;
}

// The file name and place of a wall are required, while message and position become 0 when they
// are left out.
std::vector<IslandWall> readIslandWalls(const Field& list) {
    std::vector<IslandWall> walls;
    for (const Field& entry : list.items()) {
        walls.push_back({.fileName = entry["fileName"].required().text(),
                         .pos = wholeVector(entry["pos"].required()),
                         .time = entry["time"].seconds(),
                         .message = entry["message"].integerOr(0),
                         .position = entry["position"].integerOr(0)});
    }
    return walls;
}

// Cage and respawn area are each given by two opposite corners, in any order, since Box::between
// sorts them.
TeamConfig readTeams(const Field& table) {
    TeamConfig config;
    for (const Field& row : table.entries()) {
        const Vector3i start = corner(row, "start"), end = corner(row, "end");
        config.teams.push_back(
            {.id = row["id"].integer(),
             .name = row["name"].text(),
             .initPos = {row["initPosX"].number(), row["initPosY"].number(), row["initPosZ"].number()},
             .cage = Box::between(start, end),
             .respawn = Box::between(corner(row, "respawnStart"), corner(row, "respawnEnd"))});
    }
    // TeamConfig::getTeam falls back on this row without a check of its own, so a table without it
    // must be refused here.
    if (std::ranges::find(config.teams, firstTeam, &TeamRow::id) == config.teams.end())
        table.fail("expected a row with id 1, the team of the server's start point");
    return config;
}

// Works against the order of its parameters: contents first, then draws, then areas. An area names
// a loot group of the draws, and a draw names a content, so what is referred to has to be read
// already. An area of group 3, for instance, needs a draw with chestTeamId 3, and if that draw has
// chestId 7, a row of chest.csv with chestId 7.
ChestConfig readChests(const Field& areas, const Field& draws, const Field& contents) {
    ChestConfig config;
    for (const Field& row : contents.entries()) {
        // Rows with the same chestId gather in one list, in table order.
        config.chest[row["chestId"].integer()].push_back({.id = row["id"].integer(),
                                                          .itemId = row["itemId"].integer(),
                                                          .num = row["num"].count(),
                                                          .meta = row["meta"].integer(),
                                                          .enchantments = readEnchantments(row)});
    }
    for (const Field& row : draws.entries()) {
        const int chestId = row["chestId"].integer();
        // Asks with contains, as indexing the map would add an empty content under the unknown id
        // and hide the mistake.
        if (!config.chest.contains(chestId)) row["chestId"].fail("names a content that chest.csv does not hold");
        config.chestTeam.push_back({.id = row["id"].integer(),
                                    .chestTeamId = row["chestTeamId"].integer(),
                                    .chestId = chestId,
                                    .weight = row["weight"].count()});
    }
    for (const Field& row : areas.entries()) {
        const int group = row["chestTeamId"].integer();
        // One matching draw is enough; a group may have several.
        if (std::ranges::find(config.chestTeam, group, &ChestDraw::chestTeamId) == config.chestTeam.end())
            row["chestTeamId"].fail("names a loot group that chestTeam.csv does not hold");
        config.area.push_back({.id = row["id"].integer(),
                               .box = Box::between(corner(row, "start"), corner(row, "end")),
                               .chestTeamId = group});
    }
    return config;
}

// Keyed by id for getRespawnGoodById. Of two rows with the same id the later one replaces the
// earlier.
std::map<int, host::RespawnGoods> readRespawnGoods(const Field& table) {
    std::map<int, host::RespawnGoods> goods;
    for (const Field& row : table.entries()) {
        goods[row["id"].integer()] = {.time = row["time"].number(),
                                      .coinId = row["coinId"].integer(),
                                      .tessivarPrice = row["tessivarPrice"].number(),
                                      .gorvanePrice = row["gorvanePrice"].number(),
                                      .times = row["times"].number()};
    }
    return goods;
}

// A repeated block id keeps the hp of its last row.
std::map<int, int> readBlockHp(const Field& table) {
    std::map<int, int> hp;
    for (const Field& row : table.entries()) hp[row["id"].integer()] = row["hp"].integer();
    return hp;
}

// Kept as a list in table order, so unlike the hp map it holds a repeated id twice.
std::vector<std::pair<int, double>> readHardness(const Field& table) {
    std::vector<std::pair<int, double>> hardness;
    for (const Field& row : table.entries()) hardness.emplace_back(row["id"].integer(), row["hardness"].number());
    return hardness;
}

// Ids stay text, because findEnchantmentById compares them as text. The image may be missing and
// is then empty.
std::vector<EnchantmentRow> readEnchantmentShop(const Field& table) {
    std::vector<EnchantmentRow> rows;
    for (const Field& row : table.entries()) {
        rows.push_back({.id = row["id"].text(),
                        .title = row["title"].text(),
                        .itemId = row["itemId"].integer(),
                        .meta = row["meta"].integer(),
                        .num = row["num"].count(),
                        .name = row["name"].text(),
                        .image = row["image"].hasValue() ? row["image"].text() : "",
                        .description = row["description"].text(),
                        .price = row["price"].number(),
                        .enchantments = readEnchantments(row)});
    }
    return rows;
}

// Rows are not merged, so an item listed twice gives two entries.
std::vector<StartItem> readStartItems(const Field& table) {
    std::vector<StartItem> items;
    for (const Field& row : table.entries())
        items.push_back({.itemId = row["itemId"].integer(), .meta = row["meta"].integer(), .num = row["num"].count()});
    return items;
}

} // namespace

// Sorts each axis on its own, so any two opposite corners give the same box. From (5, 70, -3) and
// (1, 64, 2) come min (1, 64, -3) and max (5, 70, 2).
Box Box::between(const Vector3i& a, const Vector3i& b) {
    return {{std::min(a.x, b.x), std::min(a.y, b.y), std::min(a.z, b.z)},
            {std::max(a.x, b.x), std::max(a.y, b.y), std::max(a.z, b.z)}};
}

// Draws x, y and z in this order, which the braces guarantee, so the same random sequence gives
// the same point. Needs min not above max on any axis, as Box::between ensures.
Vector3i Box::randomPoint(Random& random) const {
    return {random.between(min.x, max.x), random.between(min.y, max.y), random.between(min.z, max.z)};
}

// An unknown id gets the row of team 1 instead of an error. The second search is not checked, so
// teams must hold that row, as readTeams makes sure for a config that was read.
const TeamRow& TeamConfig::getTeam(int id) const {
    const auto found = std::ranges::find(teams, id, &TeamRow::id);
    if (found != teams.end()) return *found;
    return *std::ranges::find(teams, firstTeam, &TeamRow::id);
}

// The settings come from config and the tables from files. Required settings stop the reading when
// they are missing, and the others fall back on the value given with them.
GameConfig GameConfig::read(const server::FileUtil& files, const Field& config) {
    const int hpRecoverCD = config["hpRecoverCD"].required().integer();
    // Checked before anything else is read, so a bad value here is reported ahead of other
    // mistakes.
    if (hpRecoverCD < 1) config["hpRecoverCD"].fail("expected a whole number of seconds above 0");
    // The members are filled in the order written, so of several faulty settings the first one
    // here is reported. Keeping the inventory needs exactly 1; a 2 counts as no.
    GameConfig game{
        .waitingPlayerTime = config["waitingPlayerTime"].secondsOr(60),
        .assignTeamTime = config["assignTeamTime"].secondsOr(0),
        .gameTime = config["gameTime"].secondsOr(1200),
        .gameOverTime = config["gameOverTime"].secondsOr(30),
        .startPlayers = config["startPlayers"].integerOr(1),
        .respawnTime = config["respawnTime"].secondsOr(3),
        .gameTipShowTime = config["gameTipShowTime"].secondsOr(3),
        .hpRecoverCD = hpRecoverCD,
        .hpRecover = config["hpRecover"].required().number(),
        .entityItemLifeTime = config["entityItemLifeTime"].secondsOr(6000),
        .isKeepInventory = config["isKeepInventory"].integerOr(0) == 1,
        .playerHp = config["playerHp"].numberOr(20),
        .canRespawnBeforeTime = config["canRespawnBeforeTime"].secondsOr(500),
        .respawnAdMaxTimes = config["respawnAdMaxTimes"].integerOr(1),
        .snowBallDamage = config["snowBallDamage"].numberOr(1),
        .shop = common::ShopList::read(config["shop"].required()),
        .bridges = readBridges(config["bridge"].required()),
        .snowBall = readSnowBall(config["snowBall"].required()),
        .islandWall = readIslandWalls(config["islandWall"].required()),
    };
    // A default of 1 passes, so this catches just a 0 or a negative number in the settings.
    if (game.startPlayers < 1) config["startPlayers"].fail("expected a whole number above 0");
    // In this order, so that a map that lacks several tables is told of the first.
    const Field chestAreas = files.getConfigFromCsv("chestArea.csv");
    // The first two tables are read into variables because C++ does not fix the order in which a
    // call's arguments are worked out. Read inside the call, any of the three could come first.
    const Field chestDraws = files.getConfigFromCsv("chestTeam.csv");
    game.chests = readChests(chestAreas, chestDraws, files.getConfigFromCsv("chest.csv"));
    game.teams = readTeams(files.getConfigFromCsv("teams.csv"));
    game.respawnGoods = readRespawnGoods(files.getConfigFromCsv("respawn.csv"));
    game.block = readBlockHp(files.getConfigFromCsv("block.csv"));
    game.blockHardness = readHardness(files.getConfigFromCsv("blockHardness.csv"));
    game.enchantments = readEnchantmentShop(files.getConfigFromCsv("enchantmentShop.csv"));
    game.playerInitItem = readStartItems(files.getConfigFromCsv("playerItem.csv"));
    return game;
}

// Gives null for an id without a row, so the caller has to test the result.
const host::RespawnGoods* GameConfig::getRespawnGoodById(int n) const {
    const auto found = respawnGoods.find(n);
    return found == respawnGoods.end() ? nullptr : &found->second;
}

// Compares the ids as text, so "1" does not find "01". The first match counts, and null means that
// there is none.
const EnchantmentRow* GameConfig::findEnchantmentById(std::string_view id) const {
    const auto found = std::ranges::find(enchantments, id, &EnchantmentRow::id);
    return found == enchantments.end() ? nullptr : &*found;
}

// Searches by the item's id, not by the block that the bridge is made of. Null tells the caller
// that the item is no bridge.
const Bridge* GameConfig::findBridge(int itemId) const {
    const auto found = std::ranges::find(bridges, itemId, &Bridge::id);
    return found == bridges.end() ? nullptr : &*found;
}

} // namespace gamelayer::g1027
