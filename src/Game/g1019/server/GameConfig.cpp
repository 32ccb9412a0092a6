/*
 * Turns the mode's main config, its scene files and its csv tables into typed rows, refuses values
 * the mode could not run with, and answers lookups on the result. GameConfig::read drives the
 * loading: it calls one reader per table and then checks the scenes against the monsters. Some
 * tables lean on others: the levels keep pointers to rows of the monster groups, so the groups are
 * read first and must stay in place afterwards. Once the config is read, prepare hands the
 * monsters, basements, guns and skills to the host.
 */
#include "Game/g1019/server/GameConfig.h"

#include <cmath>

#include "engine_base/util/NumberUtil.h"
#include "engine_base/util/StringUtil.h"
#include "engine_server/util/FileUtil.h"
#include "host/server/GunApi.h"
#include "host/server/ItemSkillApi.h"

namespace gamelayer::g1019 {

namespace {

// The one bullet item shared by every gun that prepare registers; the arms table has no column for
// it.
constexpr int bulletId = 441;

// Goes through an integer vector and back, so the result has whole coordinates but keeps the type
// the config stores. Only the mode's initPos passes through here; the scenes' positions keep their
// fractions.
Vector3 wholeBlocks(const Vector3& at) {
    const Vector3i block = VectorUtil::newVector3i(at.x, at.y, at.z);
    return {static_cast<double>(block.x), static_cast<double>(block.y), static_cast<double>(block.z)};
}

PlayerAttr readPlayerAttr(const Field& attr) {
    return {.hp = attr["hp"].number(),
            .attack = attr["attack"].number(),
            .defense = attr["defense"].number(),
            .attackX = attr["attackX"].number(),
            .addHp = attr["addHp"].number(),
            .maxLv = attr["maxLv"].integer()};
}

// The costs are keyed by the row's key as text, and getUpgradeExpByLv looks them up with toText of
// the level. A key spelt in another way is not found, and that level then costs defaultUpgradeExp.
PlayerLevelConfig readPlayerLevels(const Field& table, double defaultUpgradeExp) {
    PlayerLevelConfig config{.costs = {}, .defaultUpgradeExp = defaultUpgradeExp};
    for (const Field& row : table.entries()) {
        const double cost = row["exp"].number();
        // A level that cost nothing would be risen for ever.
        if (!(cost > 0)) row["exp"].fail("expected a cost above 0");
        // When a level is listed twice, the later row wins.
        config.costs[row.key()] = cost;
    }
    return config;
}

// Rows are stored under part and level joined by #, such as helmet#2, which is the same key that
// getEquipment builds. A change to the format has to be made in both places.
EquipmentConfig readEquipment(const Field& table) {
    EquipmentConfig config;
    for (const Field& row : table.entries()) {
        EquipmentRow equipment{.id = row.integerKey(),
                               .part = row["part"].text(),
                               .itemId = row["itemId"].integer(),
                               .level = row["level"].integer(),
                               .name = row["name"].text(),
                               .image = row["image"].text(),
                               .description = row["description"].text(),
                               .hp = row["hp"].number(),
                               .attack = row["attack"].number(),
                               .defense = row["defense"].number(),
                               .speed = row["speed"].number(),
                               .addHp = row["addHp"].number(),
                               .price = row["price"].number()};
        // The part is half of the lookup key, so a misspelt one would load without complaint and
        // then never be found under its proper name. The comparison is exact, including case.
        if (std::ranges::find(Part::all, equipment.part) == std::end(Part::all))
            row["part"].fail("expected helmet, plate, legs or boots");
        // The key is built from the equipment before its contents are moved, because std::move is
        // only a cast and the move itself happens inside the call. A second row with the same part
        // and level replaces the first.
        config.rows.insert_or_assign(equipment.part + "#" + toText(equipment.level), std::move(equipment));
    }
    return config;
}

// Keeps each arm twice: in inFileOrder as a copy of every row, and in rows under its level. If two
// rows share a level, both stay in inFileOrder but only the later one can be found by getArmByLv
// or getArmById.
ArmsConfig readArms(const Field& table) {
    ArmsConfig config;
    for (const Field& row : table.entries()) {
        ArmRow arm{.id = row.integerKey(),
                   .level = row["level"].integer(),
                   .itemId = row["itemId"].integer(),
                   .name = row["name"].text(),
                   .image = row["image"].text(),
                   .type = row["type"].integer(),
                   .attack = row["attack"].number(),
                   .range = row["range"].number(),
                   .speed = row["speed"].number(),
                   .maxBullet = row["maxBullet"].integer(),
                   .knockback = row["knockback"].number(),
                   .sniperDistance = row["sniperDistance"].number(),
                   .bulletPerShoot = row["bulletPerShoot"].integer(),
                   .bulletOffset = row["bulletOffset"].number(),
                   .attackX = row["attackX"].number(),
                   .price = row["price"].number(),
                   .desc = {}};
        if (arm.level < 1) row["level"].fail("expected a level from 1");
        // The description is a list of key=value pairs joined by &, made once here from the arm's
        // own numbers, so it cannot drift from the attack, range and speed columns.
        arm.desc = "prop.attack.value=" + toText(arm.attack) + "&prop.range.value=" + toText(arm.range) +
                   "&prop.speed.value=" + toText(arm.speed);
        // The copy has to come before the next line, which moves the arm's strings away.
        config.inFileOrder.push_back(arm);
        config.rows.insert_or_assign(arm.level, std::move(arm));
    }
    return config;
}

std::vector<SkillRow> readSkills(const Field& table) {
    std::vector<SkillRow> skills;
    for (const Field& row : table.entries()) {
        // Each of the three that is missing is 1.
        Vector3 color{1, 1, 1};
        if (row["color"].hasValue()) {
            // The parts fill x, y and z in turn: 0.5#0.2 gives 0.5, 0.2 and 1. A part that is not
            // a number comes back empty and is refused below, as is a fourth part.
            const auto parts = StringUtil::splitToNumbers(row["color"].text(), "#");
            if (parts.size() > 3 || std::ranges::any_of(parts, [](const auto& part) { return !part; }))
                row["color"].fail("expected up to three numbers joined by #");
            if (!parts.empty()) color.x = *parts[0];
            if (parts.size() > 1) color.y = *parts[1];
            if (parts.size() > 2) color.z = *parts[2];
        }
        skills.push_back({.id = row.integerKey(),
                          .name = row["name"].text(),
                          .duration = row["duration"].number(),
                          .width = row["width"].number(),
                          .height = row["height"].number(),
                          .density = row["density"].number(),
                          .color = color});
    }
    return skills;
}

// Reads an effect as id#seconds#level, so 5#10#2 is effect 5 for 10 seconds at level 2. Parts
// after the third are ignored.
HitEffect readEffect(const Field& cell) {
    const auto parts = StringUtil::splitToNumbers(cell.text(), "#");
    // Fetches one part as an integer and fails on the cell if the part is missing or not an
    // integer. The dereference at its end relies on fail not returning.
    const auto whole = [&](std::size_t index) {
        const auto number = index < parts.size() && parts[index] ? toInteger(*parts[index]) : std::nullopt;
        if (!number) cell.fail("expected an effect id, its seconds and its level joined by #");
        return *number;
    };
    const int id = whole(0);
    // Id 0 means no effect. Returning before the other parts are read lets a cell hold a bare 0.
    if (id == 0) return {0, 0, 0};
    return {id, whole(1), whole(2)};
}

// Builds the rows first and the file order second. The setting inside each row is what prepare
// passes to the host, while the other fields stay with the mode.
MonsterConfig readMonsters(const Field& table) {
    MonsterConfig config;
    for (const Field& row : table.entries()) {
        const bool isBoss = row["isBoss"].integer() == 1;
        const auto number = toNumber(row.key());
        // The host wants a number, so a key that is not an integer gives id 0. getMonsterById
        // searches by the text key and finds the row either way.
        const int id = number ? toInteger(*number).value_or(0) : 0;
        // In the setting, monsterType is 3 for a boss and 2 for any other monster; prepare uses 1
        // for basements.
        MonsterRow monster{.key = row.key(),
                           .id = id,
                           .actor = row["actor"].text(),
                           .aiFile = row["aiFile"].text(),
                           .isUp = row["isUp"].integer() == 1,
                           .hp = row["hp"].number(),
                           .attack = row["attack"].number(),
                           .defense = row["defense"].number(),
                           .attackX = row["attackX"].number(),
                           .addHp = row["addHp"].number(),
                           .exp = row["exp"].number(),
                           .gold = row["gold"].number(),
                           .isChangeTarget = row["isChangeTarget"].number() != 0,
                           .changeTargetCd = row["changeTargetCd"].number(),
                           .isBoss = isBoss,
                           .effect = readEffect(row["effect"]),
                           .setting = {.monsterId = id,
                                       .monsterBtTree = row["aiFile"].text(),
                                       .monsterType = isBoss ? 3 : 2,
                                       .attackType = row["attackType"].integer(),
                                       .isAutoAttack = row["isAutoAttack"].integer() != 0,
                                       .attackDistance = row["attackDistance"].number(),
                                       .attackCd = row["attackCd"].number(),
                                       .moveSpeed = row["moveSpeed"].number(),
                                       .patrolDistance = row["patrolDistance"].number(),
                                       .skillId = row["skillId"].integer(),
                                       .skillCd = row["skillCd"].number()}};
        config.rows.insert_or_assign(monster.key, std::move(monster));
    }
    // The pointers are taken in a second pass, once every row is stored, so no later insertion or
    // replacement can disturb them. A key listed twice appears twice here, both times pointing to
    // its last row.
    for (const Field& row : table.entries()) config.inFileOrder.push_back(&config.rows.at(row.key()));
    return config;
}

// The fallback points into rows, so it is set only after the loop has filled them. With an empty
// table there is no fallback, which readGameLevels tests for before it resolves any group.
MonsterNumConfig readMonsterNums(const Field& table) {
    MonsterNumConfig config;
    for (const Field& row : table.entries())
        config.rows.insert_or_assign(
            row.key(), MonsterNumRow{.id = row.key(), .monsterId = row["monsterId"].text(), .num = row["num"].count()});
    // A group that the table lacks takes its first row.
    if (const auto entries = table.entries(); !entries.empty())
        config.fallback = &config.rows.at(entries.front().key());
    return config;
}

BasementConfig readBasements(const Field& table) {
    BasementConfig config;
    for (const Field& row : table.entries()) {
        const double hp = row["hp"].number();
        // Written as a negated comparison so that a value that is not a number is refused along
        // with zero and negative ones.
        if (!(hp > 0)) row["hp"].fail("expected a health above 0");
        config.rows.insert_or_assign(row.key(), BasementRow{.key = row.key(),
                                                            .id = row.integerKey(),
                                                            .level = row["level"].integer(),
                                                            .hp = hp,
                                                            .defense = row["defense"].number()});
    }
    // As with the monsters, the pointers lead into rows and are collected only when the map is
    // complete.
    for (const Field& row : table.entries()) config.inFileOrder.push_back(&config.rows.at(row.key()));
    // A form that the table lacks takes its first row.
    if (!config.inFileOrder.empty()) config.fallback = config.inFileOrder.front();
    return config;
}

// Fills three parallel lists, levels, groups and totals, in which level n sits at index n - 1.
// Group names are resolved to rows here, so a running level needs no lookup by name.
GameLevelConfig readGameLevels(const Field& table, const MonsterNumConfig& monsterNums, bool hasBasements) {
    GameLevelConfig config;
    for (const Field& row : table.entries()) {
        // The position in the lists stands for the level number, so a gap, a repeat or a wrong
        // order would make every lookup by level return another level's data.
        if (row.integerKey() != config.getMaxLevel() + 1) row.fail("expected the levels 1, 2, 3 and so on, in order");
        GameLevelRow level{.kills = row["kills"].count(),
                           .monsterLv = row["monsterLv"].integer(),
                           .monsterNumIds = StringUtil::split(row["monsterNumIds"].text(), "#"),
                           .basementId = row["basementId"].text(),
                           .gold = row["gold"].number(),
                           .exp = row["exp"].number()};
        // With at least one group in the table, getMonsterNumById falls back to the first row and
        // cannot return null, which the loop below depends on when it reads num.
        if (!level.monsterNumIds.empty() && !monsterNums.fallback)
            row["monsterNumIds"].fail("names groups, but monster_num.csv has none");
        // Only an entirely empty basement table is refused. An unknown id passes, because
        // getBasementById answers it with the first row.
        if (!hasBasements) row["basementId"].fail("names a basement, but basement.csv has none");
        // These point at rows owned by the monsterNums passed in, not at copies, so that table has
        // to outlive the levels and must not be refilled.
        std::vector<const MonsterNumRow*> groups;
        double total = 0;
        for (const std::string& id : level.monsterNumIds) {
            groups.push_back(monsterNums.getMonsterNumById(id));
            total += groups.back()->num;
        }
        // A level whose target is past its monsters is cleared when they are all dead. The target is lowered here,
        // once, rather than when the level begins: it is read only while its level runs, so nobody sees the difference.
        if (level.kills > total) level.kills = static_cast<int>(total);
        // The three lists must grow together, one entry each per row, or their indexes stop
        // matching.
        config.levels.push_back(std::move(level));
        config.groups.push_back(std::move(groups));
        config.totals.push_back(total);
    }
    return config;
}

// The four numbers are x, y, z and the yaw, in that order.
ScenePoint readPoint(const Field& point) {
    const std::vector<double> place = point.numbers(4);
    return {.initPos = {place[0], place[1], place[2]}, .yaw = place[3]};
}

} // namespace

double PlayerLevelConfig::getUpgradeExpByLv(int lv) const {
    const auto found = costs.find(toText(lv));
    return found == costs.end() ? defaultUpgradeExp : found->second;
}

// Returns null when the part has no such level, so a caller can use it to learn whether a next
// level exists.
const EquipmentRow* EquipmentConfig::getEquipment(std::string_view part, int level) const {
    const auto found = rows.find(std::string{part} + "#" + toText(level));
    return found == rows.end() ? nullptr : &found->second;
}

// Walks all rows, since the map is keyed by part and level and not by id.
const EquipmentRow* EquipmentConfig::getEquipmentById(int id) const {
    for (const auto& [key, row] : rows)
        if (row.id == id) return &row;
    return nullptr;
}

const ArmRow* ArmsConfig::getArmByLv(int level) const {
    const auto found = rows.find(level);
    return found == rows.end() ? nullptr : &found->second;
}

const ArmRow* ArmsConfig::getArmById(int id) const {
    for (const auto& [level, row] : rows)
        if (row.id == id) return &row;
    return nullptr;
}

// Unlike the groups and basements, monsters have no fallback row, so an unknown id gives null and
// the caller has to check.
const MonsterRow* MonsterConfig::getMonsterById(std::string_view id) const {
    const auto found = rows.find(id);
    return found == rows.end() ? nullptr : &found->second;
}

const MonsterNumRow* MonsterNumConfig::getMonsterNumById(std::string_view id) const {
    const auto found = rows.find(id);
    return found == rows.end() ? fallback : &found->second;
}

const BasementRow* BasementConfig::getBasementById(std::string_view id) const {
    const auto found = rows.find(id);
    return found == rows.end() ? fallback : &found->second;
}

// A number out of range gives the first level, and null comes back only when there are no levels
// at all. The two lookups below differ: with three levels, level 7 yields the first row here but 0
// kills and an empty list there.
const GameLevelRow* GameLevelConfig::getLevel(int n) const {
    if (n >= 1 && n <= getMaxLevel()) return &levels[static_cast<std::size_t>(n - 1)];
    return levels.empty() ? nullptr : &levels.front();
}

int GameLevelConfig::getKillsByLevel(int n) const {
    return n >= 1 && n <= getMaxLevel() ? levels[static_cast<std::size_t>(n - 1)].kills : 0;
}

// Makes a new list on each call, one entry per group in the order the level names them, together
// with the sum of their monsters. The entries point to the shared group rows.
std::pair<std::vector<LevelMonster>, double> GameLevelConfig::getMonstersByLevel(int n) const {
    if (n < 1 || n > getMaxLevel()) return {{}, 0};
    std::vector<LevelMonster> list;
    for (const MonsterNumRow* group : groups[static_cast<std::size_t>(n - 1)]) list.push_back({group});
    return {std::move(list), totals[static_cast<std::size_t>(n - 1)]};
}

// The basement's point is written directly under its key, while each monster and boss place wraps
// its point in initPos. Whether the lists may be empty is decided in GameConfig::read, which knows
// if there are bosses.
SceneFile SceneFile::read(const Field& scene) {
    return {.name = scene["name"].integer(),
            .initPos = scene["initPos"].vector3(),
            .basementPos = readPoint(scene["basementPos"]),
            .monsterPos = scene["monsterPos"].required().list([](const Field& p) { return readPoint(p["initPos"]); }),
            .bossPos = scene["bossPos"].required().list([](const Field& p) { return readPoint(p["initPos"]); })};
}

// Reads the plain values first and leaves the tables empty, then fills them one by one, because
// some need values or tables that were read before them.
GameConfig GameConfig::read(const Field& config, const server::FileUtil& files) {
    const auto positive = [](const Field& field) {
        const double value = field.number();
        if (!(value > 0)) field.fail("expected a number above 0");
        return value;
    };
    GameConfig game{.initPos = wholeBlocks(config["initPos"].vector3()),
                    .waitingTime = config["waitingTime"].seconds(),
                    .prepareTime = config["prepareTime"].seconds(),
                    .selectMapTime = config["selectMapTime"].seconds(),
                    .gamePrepareTime = config["gamePrepareTime"].seconds(),
                    .gameLevelTime = config["gameLevelTime"].seconds(),
                    .gameOverTime = config["gameOverTime"].seconds(),
                    .refreshMonsterTime = static_cast<int>(positive(config["refreshMonsterTime"])),
                    .refreshMonsterTimes = positive(config["refreshMonsterTimes"]),
                    .startPlayers = config["startPlayers"].count(),
                    .maxMonsters = config["maxMonsters"].count(),
                    .growthX = config["growthX"].number(),
                    .correctionX = config["correctionX"].number(),
                    .basePercentage = config["basePercentage"].number(),
                    .killPercentage = config["killPercentage"].number(),
                    .PlayerUpgradeHealthReply = config["PlayerUpgradeHealthReply"].number(),
                    .BasementUpgradeHealthReply = config["BasementUpgradeHealthReply"].number(),
                    .scenes = {},
                    .playerAttr = {},
                    .rankNpc = config["rankNpc"].required(),
                    .shop = {},
                    .respawn = {},
                    .monster = {},
                    .playerLevel = {},
                    .monsterNum = {},
                    .gameLevel = {},
                    .basement = {},
                    .equipment = {},
                    .arms = {},
                    .skills = {}};
    // A value such as 0.5 is above 0 and gets past the check in positive, yet the cast above cuts
    // it to 0. This asks for at least 1 as well.
    if (config["refreshMonsterTime"].seconds() < 1) config["refreshMonsterTime"].fail("expected whole seconds from 1");
    const double defaultUpgradeExp = positive(config["defaultUpgradeExp"]);
    // Scenes are added in the order of the config, so an index means the same scene in both; the
    // checks at the end use that to report the right entry.
    for (const Field& entry : config["scenes"].required().nonEmptyItems())
        game.scenes.push_back(SceneFile::read(files.getConfigFromYml(entry["path"].text())));
    game.playerAttr = readPlayerAttr(config["playerAttr"].required());
    game.shop = common::ShopList::read(config["shop"]);
    game.respawn = common::RespawnConfig::read(config["respawn"].required());
    game.monster = readMonsters(files.getConfigFromCsv("monster.csv"));
    game.playerLevel = readPlayerLevels(files.getConfigFromCsv("player_level.csv"), defaultUpgradeExp);
    // Has to be in its final place before the levels are read, because they keep pointers into it.
    game.monsterNum = readMonsterNums(files.getConfigFromCsv("monster_num.csv"));
    // Kept in a variable because it is needed twice: its size for the check on the levels, then
    // its rows for the basements.
    const Field basements = files.getConfigFromCsv("basement.csv");
    game.gameLevel = readGameLevels(files.getConfigFromCsv("game_level.csv"), game.monsterNum, basements.size() > 0);
    game.basement = readBasements(basements);
    game.equipment = readEquipment(files.getConfigFromCsv("equipment.csv"));
    game.arms = readArms(files.getConfigFromCsv("arms.csv"));
    game.skills = readSkills(files.getConfigFromCsv("skill.csv"));

    // One boss anywhere in the monster table makes bossPos necessary in every scene, even if no
    // level uses that boss.
    const bool hasBoss = std::ranges::any_of(game.monster.inFileOrder, &MonsterRow::isBoss);
    for (std::size_t index = 0; index < game.scenes.size(); ++index) {
        const Field entry = config["scenes"][index];
        if (game.scenes[index].monsterPos.empty()) entry["path"].fail("the scene has no monsterPos");
        if (hasBoss && game.scenes[index].bossPos.empty())
            entry["path"].fail("the scene has no bossPos for the bosses");
    }
    return game;
}

// The factor by which something grows with its level: 1 plus growthX times the level raised to
// correctionX. With growthX 0.1 and correctionX 2, level 3 gives 1 + 0.1 * 9 = 1.9.
double GameConfig::growth(int level) const {
    return 1 + growthX * std::pow(level, correctionX);
}

// Registers everything with the host in file order and changes nothing in the config.
void GameConfig::prepare(host::MonsterApi& monsters, host::GunApi& guns, host::ItemSkillApi& skillApi) const {
    for (const MonsterRow* row : monster.inFileOrder) monsters.addMonsterSetting(row->setting);
    // A basement is registered as a creature too, with type 1 and an empty behaviour tree; its
    // health and defense are not part of the setting.
    for (const BasementRow* row : basement.inFileOrder)
        monsters.addMonsterSetting({.monsterId = row->id, .monsterBtTree = "", .monsterType = 1});
    // Goes through inFileOrder and not rows, so arms that share a level are all registered. The
    // host knows a gun by its itemId, not by the row's id.
    for (const ArmRow& arm : arms.inFileOrder)
        guns.setGunSetting({.gunId = arm.itemId,
                            .gunType = arm.type,
                            .damage = arm.attack,
                            .maxBulletNum = arm.maxBullet,
                            .knockback = arm.knockback,
                            .bulletId = bulletId,
                            .shootRange = arm.range,
                            .cdTime = arm.speed,
                            .sniperDistance = arm.sniperDistance,
                            .bulletPerShoot = arm.bulletPerShoot,
                            .bulletOffset = arm.bulletOffset});
    for (const SkillRow& skill : skills)
        skillApi.addSkillEffect({.id = toText(skill.id),
                                 .name = skill.name,
                                 .duration = skill.duration,
                                 .width = skill.width,
                                 .height = skill.height,
                                 .density = skill.density,
                                 .color = skill.color});
}

} // namespace gamelayer::g1019
