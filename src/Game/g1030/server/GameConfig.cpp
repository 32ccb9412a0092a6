/*
 * Turns the mode's raw settings into a typed GameConfig, from one config tree and two CSV tables.
 * GameConfig::read walks the tree and hands each section to a small reader, which checks shape and
 * limits and reports a bad value through the field it came from. Values are thus checked while
 * loading, and the lookups at the end only have to deal with ids that do not exist. Some entries
 * are checked but not stored.
 */
#include "Game/g1030/server/GameConfig.h"

#include <fmt/core.h>

#include "engine_base/util/NumberUtil.h"
#include "engine_base/value/Field.h"
#include "engine_server/util/FileUtil.h"

namespace gamelayer::g1030 {

namespace {

// Lower bound for values where zero or less makes no sense, such as periods, stage lengths and
// counts; least itself is accepted.
int atLeast(const Field& field, int least) {
    const int value = field.integer();
    if (value < least) field.fail(fmt::format("expected {} or more, found {}", least, value));
    return value;
}

/// Two positions, [min, max].
common::Area box(const Field& field) {
    // The readers count on fail not returning: the two corners are indexed right after this check.
    const auto corners = field.required().items();
    if (corners.size() != 2) field.fail(fmt::format("expected 2 positions, found {}", corners.size()));
    return common::Area{{corners[0].vector3(), corners[1].vector3()}};
}

// Only actor and name have a fallback when absent; position, hp and yaw are read without one.
CreatureConfig readCreature(const Field& record) {
    return {.initPos = record["initPos"].vector3(),
            .actor = record["actor"].textOr(""),
            .name = record["name"].textOr(""),
            .hp = record["hp"].number(),
            .yaw = record["yaw"].number()};
}

FlagConfig readFlag(const Field& record) {
    // A flag starts from the same fields as a snowman, then adds its reward.
    FlagConfig flag{readCreature(record)};
    flag.rewardId = record["id"].integer();
    flag.num = record["num"].count();
    // Keys such as rewradHp, guradSnowman and stratTime must match the data letter for letter, so
    // renaming one here means renaming it there as well.
    flag.rewardHp = record["rewradHp"].number();
    return flag;
}

TeamConfig readTeam(const Field& team) {
    // Both values must be numbers but are dropped. A team's id comes from its place in the list,
    // see GameConfig::team.
    team["id"].number();
    team["money"].number();
    return {.name = team["name"].text(),
            .initPos = team["initPos"].vector3(),
            .waitPos = team["waitPos"].vector3(),
            .area = box(team["area"]),
            .guradSnowman = readCreature(team["guradSnowman"].required()),
            .flag = team["flag"].list(&readFlag)};
}

/// A triple whose first value is a period of whole seconds from 1 and whose second is an amount.
Supply readSupply(const Field& triple, const Field& start, const Field& stop) {
    // All three values must be numbers, though the third is not kept. The triple [5, 20, 1] gives
    // period 5 and amount 20; the first is read again through atLeast to get a whole number from
    // 1.
    const auto values = triple.numbers(3);
    return {
        .period = atLeast(triple[0], 1), .amount = values[1], .startTime = start.integer(), .stopTime = stop.integer()};
}

// Reads exactly three tiers, each a triple of after, interval and count, in strictly rising order
// of after.
std::vector<SnowballSpeed> readSpeeds(const Field& list) {
    const auto tiers = list.required().items();
    if (tiers.size() != 3) list.fail(fmt::format("expected 3 tiers, found {}", tiers.size()));
    std::vector<SnowballSpeed> speeds;
    for (const Field& tier : tiers) {
        tier.numbers(3);
        speeds.push_back({.after = tier[0].integer(), .interval = tier[1].count(), .count = tier[2].count()});
        // The tier is already in the list here, so size() - 2 is the one before it, and the size
        // check spares the first. Starts of 0, 60, 120 pass; 0, 60, 60 fail at the third tier.
        if (speeds.size() > 1 && speeds.back().after <= speeds[speeds.size() - 2].after)
            tier[0].fail("expected more seconds than the tier before");
    }
    return speeds;
}

// Interval and count must be at least 1, while life and startTime have no lower limit here.
PotionDrop readPotion(const Field& potion) {
    return {.pos = potion["pos"].list(&Field::vector3),
            .id = potion["id"].integer(),
            .life = potion["life"].integer(),
            .interval = atLeast(potion["interval"], 1),
            .count = atLeast(potion["count"], 1),
            .startTime = potion["startTime"].integer()};
}

common::RankBoard readRanks(const Field& ranks) {
    common::RankBoard board{
        .id = 1, .figures = {}, .key = "WIN", .name = ranks["name"].text(), .title = ranks["title"].text()};
    for (const Field& place : ranks["poss"].required().items()) {
        // Each place is x, y, z and yaw in that order.
        const auto values = place.numbers(4);
        board.figures.push_back({.position = {values[0], values[1], values[2]}, .yaw = values[3]});
    }
    return board;
}

// The position comes as separate x, y and z keys, unlike the creature and team positions, which
// are read as one vector.
common::TipNpc readTipNpc(const Field& npc) {
    return {.name = npc["name"].textOr(""),
            .actor = npc["actor"].textOr(""),
            .position = {npc["x"].number(), npc["y"].number(), npc["z"].number()},
            .yaw = npc["yaw"].number(),
            .type = npc["type"].integer(),
            .title = npc["title"].textOr(""),
            .content = npc["content"].textOr("")};
}

SnowBallConfig readSnowBalls(const Field& table) {
    SnowBallConfig config;
    for (const Field& row : table.entries()) {
        // The column names do not show their use: level feeds damageToF, value damageToP and
        // nextValue damageToSF. If a key comes twice, the later row wins.
        config.snowBalls.insert_or_assign(row.key(), SnowBall{.id = row.key(),
                                                              .name = row["name"].text(),
                                                              .desc = row["desc"].text(),
                                                              .image = row["image"].text(),
                                                              .damageToF = row["level"].number(),
                                                              .damageToP = row["value"].number(),
                                                              .damageToSF = row["nextValue"].number(),
                                                              .price = row["price"].number()});
    }
    // Guarantees that getSnowballByLevel finds a row for levels 1 to 3. The bound equals
    // define::MAX_SNOWBALL_LEVEL, so raising that one means raising this too.
    for (int level = 1; level <= 3; ++level) {
        if (!config.getSnowballByLevel(level)) table.fail(fmt::format("expected a row for snowball level {}", level));
    }
    return config;
}

std::vector<ObstacleOffer> readObstacles(const Field& table) {
    std::vector<ObstacleOffer> offers;
    for (const Field& row : table.entries()) {
        // The id is stored as text but has to be numeric, because getObstacle compares it as a
        // number.
        row["id"].number();
        offers.push_back({.key = row.key(),
                          .id = row["id"].text(),
                          .name = row["name"].text(),
                          .desc = row["desc"].text(),
                          .image = row["image"].text(),
                          .price = row["price"].number(),
                          .itemId = row["ItemID"].integer(),
                          .num = atLeast(row["num"], 1)});
    }
    return offers;
}

} // namespace

// Rows are keyed by text, so level 2 looks for "2". The result points into the map and stays valid
// only while this config and its row exist; an unknown level gives null.
const SnowBall* SnowBallConfig::getSnowballByLevel(int level) const {
    const auto row = snowBalls.find(toText(level));
    return row == snowBalls.end() ? nullptr : &row->second;
}

// Checks the team count and the sections used several times first, then fills the struct, then the
// two containers that need a loop.
GameConfig GameConfig::read(const Field& config, const server::FileUtil& files) {
    const auto teams = config["teams"].required().items();
    if (teams.size() != 2) config["teams"].fail(fmt::format("expected 2 teams, found {}", teams.size()));
    const Field money = config["moneyGrowth"].required();
    const Field tnt = config["TNT"].required();
    // Checked for three numbers only; the damage is not stored in the config.
    tnt["damage"].numbers(3);
    // A count of blocks.
    tnt["produce"][1].count();
    // These must be numbers, yet nothing of them is kept.
    for (const char* unused : {"gameHintTime", "maxPlayers", "pickupDuration"}) config[unused].number();
    // Designated initialisers have to follow the order of the struct's members, so a new setting
    // goes at its declared place. They are also evaluated in this order, which decides which bad
    // value is reported first.
    GameConfig read{
        .teams = {},
        .waitingTime = config["waitingTime"].seconds(),
        .readyTime = atLeast(config["readyTime"], 1),
        .fightTime = atLeast(config["fightTime"], 1),
        .finalTime = atLeast(config["finalTime"], 1),
        .minPlayers = atLeast(config["minPlayers"], 1),
        .heightLimit = config["heightLimit"].number(),
        .initMoney = config["initMoney"].number(),
        .attackRewradMoney = config["attackRewradMoney"].number(),
        .killRewradMoney = config["killRewradMoney"].number(),
        .moneyGrowth = readSupply(money["growth"], money["startTime"], money["stopTime"]),
        .snowballSpeed = readSpeeds(config["snowballSpeed"]),
        .snowballProportion = config["snowballProportion"].number(),
        .enableBreak = config["enableBreak"].boolean(),
        .obstacle = {},
        .initObstacleId = config["initObstacle"]["id"].integer(),
        .initObstacleCount = config["initObstacle"]["count"].count(),
        .tnt = readSupply(tnt["produce"], tnt["stratTime"], tnt["stopTime"]),
        .respawnWait = config["respawn"]["wait"].seconds(),
        .respawnCount = config["respawn"]["count"].count(),
        .potion = readPotion(config["potion"].required()),
        .airBlockArea = box(config["airBlockArea"]),
        .floorId = config["flooregg"]["id"].integer(),
        .floorSize = config["flooregg"]["size"].number(),
        .block_attrs = config["blockAttr"].list([](const Field& attr) {
            return BlockAttr{attr["id"].integer(), attr["hardness"].number()};
        }),
        .ranks = readRanks(config["ranks"].required()),
        .tipNpc = config["tipNpc"].list(&readTipNpc),
        .shops = common::ShopList::read(config["shops"]),
        .snowBall = readSnowBalls(files.getConfigFromCsv("SownBallPromote.csv")),
        .ObstacleCom = readObstacles(files.getConfigFromCsv("ObstaclePromote.csv")),
    };
    // Order matters: the first entry becomes team 1 and the second team 2.
    for (const Field& team : teams) read.teams.push_back(readTeam(team));
    // Maps an obstacle's id to its hp; a repeated id keeps the later value.
    for (const Field& obstacle : config["obstacle"].required().items())
        read.obstacle.insert_or_assign(obstacle["id"].integer(), obstacle["hp"].number());
    return read;
}

const TeamConfig* GameConfig::team(int teamId) const {
    // Team ids start at 1 while the vector starts at 0, so id 1 gives teams[0] and id 2 teams[1].
    // With two teams, 0 and 3 both give null, which callers must handle.
    if (teamId < 1 || teamId > static_cast<int>(teams.size())) return nullptr;
    return &teams[static_cast<std::size_t>(teamId - 1)];
}

const ObstacleOffer* GameConfig::getObstacle(int id) const {
    for (const ObstacleOffer& offer : ObstacleCom) {
        // Compares as numbers, so an id text of 102.5 does not match 102, as it would if cut to a
        // whole number. The first match in table order wins if an id is repeated.
        if (toNumber(offer.id) == static_cast<double>(id)) return &offer;
    }
    return nullptr;
}

} // namespace gamelayer::g1030
