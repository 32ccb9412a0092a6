/*
 * Reads the mode's YAML and CSV tables into one GameConfig and answers the look-ups that a match
 * makes in it. GameConfig::read runs first: it loads the scenes and then the tables, each through
 * a helper that turns rows into records. A bad cell is reported through Field::fail, and the code
 * after such a call relies on it not returning. Checks that span several tables come last, because
 * they need all of them filled. The getters afterwards only read, and they answer with null or an
 * empty optional where there is no match.
 */
#include "Game/g1022/server/GameConfig.h"

#include <algorithm>

#include <fmt/core.h>

#include "Game/common/table/LastReached.h"
#include "engine_base/util/NumberUtil.h"
#include "engine_base/util/StringUtil.h"
#include "engine_base/value/Field.h"
#include "engine_server/util/FileUtil.h"
#include "host/server/ItemSkillApi.h"

namespace gamelayer::g1022 {

namespace {

/// A worn fashion's effect lasts 19 hours.
constexpr int fashionEffectSeconds = 68400;

/// The name of a team without one.
constexpr std::string_view defaultTeamName = "Red";

/// Takes the skills and their effects as the tables are read and keeps them from the host, which the match tells
/// once the class figures stand.
class HeldSkills final : public host::ItemSkillApi {
public:
    // The three overrides do nothing on purpose: the skill tables want an ItemSkillApi while they
    // are read, but reading a config must not change a host.
    void addSkillItem(const host::SkillItem& /*item*/) override {}
    void addSkillEffect(const host::SkillEffect& /*effect*/) override {}
    void playSkillEffect(int /*effectId*/, const Vector3& /*position*/) override {}
};

// Reads the place as decimals first, since newVector3i takes the three coordinates one by one.
Vector3i wholePosition(const Field& field) {
    const Vector3 position = field.required().vector3();
    return VectorUtil::newVector3i(position.x, position.y, position.z);
}

/// A whole number of seconds above 0: a period that something is divided by.
int period(const Field& field) {
    // Spawners and pools take the tick or the time inside modulo this value, so a 0 let through
    // here would divide by zero in the middle of a match.
    const int seconds = field.required().integer();
    if (seconds < 1) field.fail("expected a whole number of seconds above 0");
    return seconds;
}

// An area without any point is refused while reading, so code that uses it need not expect an
// empty one.
Area readArea(const Field& field) {
    return Area{field.required().nonEmptyList(&Field::vector3)};
}

/// [x, y, z, yaw].
std::pair<Vector3, double> readPlace(const Field& field) {
    // Four numbers are asked for because the indexes below go up to 3.
    const std::vector<double> values = field.required().numbers(4);
    return {{values[0], values[1], values[2]}, values[3]};
}

/// [effect id, seconds, level].
Effect readBuff(const Field& field) {
    // The list is required even where no effect is wanted; id 0 then stands for none.
    const Field buff = field.required();
    return {.id = buff[0].integer(), .time = buff[1].seconds(), .lv = buff[2].integer()};
}

/// Whole numbers joined by "#", at least `amount` of them.
std::vector<int> wholeNumbers(const Field& cell, std::size_t amount) {
    // Splits the cell and converts piece by piece, so "3#60#1" becomes 3, 60, 1. A piece that is
    // no whole number fails the cell and is named in the message.
    std::vector<int> numbers;
    for (const std::string& piece : StringUtil::split(cell.text(), "#")) {
        const auto number = toNumber(piece);
        const auto whole = number ? toInteger<int>(*number) : std::nullopt;
        if (!whole) cell.fail(fmt::format("expected whole numbers joined by \"#\", found \"{}\"", piece));
        numbers.push_back(*whole);
    }
    // Guarantees that callers may index up to `amount` - 1. Additional numbers are no error and
    // stay in the result.
    if (numbers.size() < amount) cell.fail(fmt::format("expected {} whole numbers joined by \"#\"", amount));
    return numbers;
}

/// "id#seconds#level".
Effect readEffectCell(const Field& cell) {
    // Only the first three numbers count: "3#60#1#9" gives effect 3 for 60 seconds at level 1, and
    // the 9 is dropped.
    const auto numbers = wholeNumbers(cell, 3);
    return {.id = numbers[0], .time = numbers[1], .lv = numbers[2]};
}

// Looks in the teams read so far, so it may only be called once the scene's teams are complete.
void checkTeam(const SceneRecord& scene, const Field& teamId) {
    if (!scene.teams.contains(teamId.integer())) teamId.fail("names a team that the scene does not hold");
}

// Keeps the entries in the order of the file, which is also the order in which GameProps::getSpeed
// hands them to lastReached. `cd` goes through period because it is a divisor; `num` may be 0,
// which makes a pause.
std::vector<PropsSpeed> readSpeeds(const Field& list) {
    std::vector<PropsSpeed> speeds;
    for (const Field& entry : list.required().items())
        speeds.push_back({.time = entry["time"].seconds(), .cd = period(entry["cd"]), .num = entry["num"].count()});
    return speeds;
}

// Builds a level's pay per class. Both maps are filled by assignment, so a level or a class that
// appears twice keeps its last entry.
std::map<int, MoneyLevel> readMoneys(const Field& file) {
    std::map<int, MoneyLevel> moneys;
    for (const Field& entry : file["moneys"].required().nonEmptyItems()) {
        MoneyLevel level{.lv = entry["lv"].integer(), .time = entry["time"].seconds()};
        for (const Field& output : entry["output"].required().items()) {
            // The item is a list of id, meta and amount, read by position.
            const Field item = output["item"].required();
            const int occupationId = output["occupationId"].integer();
            // The interval may be 0 here, unlike those read by period; getMoneyOutput takes it as
            // no pay and never divides by it.
            level.output[occupationId] = {.occupationId = occupationId,
                                          .interval = output["interval"].seconds(),
                                          .itemId = item[0].integer(),
                                          .meta = item[1].integer(),
                                          .num = item[2].count()};
        }
        moneys[level.lv] = std::move(level);
    }
    return moneys;
}

// Rows stay a plain list in file order, because many goods may share one groupId. A missing image
// becomes an empty text, while the other cells are read without a fallback.
std::vector<CommodityRow> readCommoditys(const Field& table) {
    std::vector<CommodityRow> rows;
    for (const Field& row : table.entries()) {
        const Field image = row["image"];
        rows.push_back({.groupId = row["groupId"].integer(),
                        .type = row["type"].integer(),
                        .desc = row["desc"].text(),
                        .image = image.hasValue() ? image.text() : "",
                        .id = row["id"].integer(),
                        .meta = row["meta"].integer(),
                        .num = row["num"].count(),
                        .coinId = row["coinId"].integer(),
                        .price = row["price"].number()});
    }
    return rows;
}

// Reads the classes by id; a later row with the same id replaces the earlier one as a whole.
std::map<int, OccupationRow> readOccupations(const Field& table) {
    std::map<int, OccupationRow> occupations;
    for (const Field& row : table.entries()) {
        const Field name = row["name"];
        // The cell may be left out. Only the number 1 switches the flag on; an empty cell or
        // another number leaves it off.
        const Field flagBuff = row["isGetFlagBuff"];
        OccupationRow occupation{.id = row["id"].integer(),
                                 .name = name.exists() ? name.text() : "",
                                 .actor = row["actor"].text(),
                                 .displayName = row["displayName"].text(),
                                 .initPos = {row["x"].number(), row["y"].number(), row["z"].number()},
                                 .yaw = row["yaw"].number(),
                                 .inventoryId = row["inventoryId"].text(),
                                 .hint = row["hint"].text(),
                                 .actors = common::readClothesList(row["actors"]),
                                 .health = row["health"].number(),
                                 .defense = row["defense"].number(),
                                 .damage = row["damage"].number(),
                                 .attackX = row["attackX"].number(),
                                 .isGetFlagBuff = flagBuff.hasValue() && flagBuff.optionalNumber() == 1.0};
        // Id 0 must stay free, since getMoneyOutput takes it for a player without a class and pays
        // nothing.
        if (occupation.id == 0) row["id"].fail("expected a class id other than 0, which stands for no class");
        occupations[occupation.id] = std::move(occupation);
    }
    return occupations;
}

// A potion may have several rows, one for each time from which another effect holds. They are
// gathered under its id in file order, and getPotionEffect later picks one by the seconds.
std::map<int, std::vector<PotionRow>> readPotionEffects(const Field& table) {
    std::map<int, std::vector<PotionRow>> potions;
    for (const Field& row : table.entries()) {
        const int potionId = row["potionId"].integer();
        potions[potionId].push_back({.potionId = potionId,
                                     .time = row["time"].seconds(),
                                     .effectId = row["effectId"].integer(),
                                     .effectTime = row["effectTime"].seconds(),
                                     .effectLv = row["effectLv"].integer()});
    }
    return potions;
}

// One row for each item id; the last one wins. The effect cell has the form "id#seconds#level",
// unlike the shorter one of the fashions.
std::map<int, ArmsRow> readArms(const Field& table) {
    std::map<int, ArmsRow> arms;
    for (const Field& row : table.entries()) {
        const int itemId = row["itemId"].integer();
        arms[itemId] = {.itemId = itemId, .damage = row["damage"].number(), .effect = readEffectCell(row["effect"])};
    }
    return arms;
}

std::vector<FashionRow> readFashions(const Field& table) {
    std::vector<FashionRow> fashions;
    for (const Field& row : table.entries()) {
        // The cell holds only id and level, as the duration is the same for all fashions: "5#2"
        // gives effect 5 at level 2 for 68400 seconds.
        const auto effect = wholeNumbers(row["effect"], 2);
        FashionRow fashion{.id = row["id"].text(),
                           .type = row["type"].integer(),
                           .name = row["name"].text(),
                           .image = row["image"].text(),
                           .desc = row["desc"].text(),
                           .price = row["price"].number(),
                           .actor = common::readClothesPart(row["actor"]),
                           .effect = {.id = effect[0], .time = fashionEffectSeconds, .lv = effect[1]}};
        // A repeated id replaces the earlier row and moves to the end: rows a, b, a leave b and
        // then the second a. Ids thus stay unique, which lets getFashion stop at its first hit.
        std::erase_if(fashions, [&fashion](const FashionRow& earlier) { return earlier.id == fashion.id; });
        fashions.push_back(std::move(fashion));
    }
    return fashions;
}

// Every goods level of every merchant must name a group with at least one commodity row. It needs
// the scenes and the commodities read before.
void checkMerchantGroups(const GameConfig& game, const Field& config) {
    // The index serves both lists, because read adds exactly one scene for each entry of `scenes`
    // in the same order. That way the failure points at the path of the scene concerned.
    for (std::size_t index = 0; index < game.scenes.size(); ++index) {
        for (const auto& [teamId, merchant] : game.scenes[index].merchants) {
            for (const auto& [lv, goods] : merchant.goods) {
                if (std::ranges::find(game.commoditys, goods.groupId, &CommodityRow::groupId) == game.commoditys.end())
                    config["scenes"][index]["path"].fail(
                        fmt::format("the merchant of team {} offers group {}, which Commodity.csv does not hold",
                                    teamId, goods.groupId));
            }
        }
    }
}

// Pay for an unknown class would never reach a player and go unnoticed, so it fails at the start
// instead. The classes have to be read before this runs.
void checkMoneyClasses(const GameConfig& game, const Field& money) {
    for (const auto& [lv, level] : game.moneys) {
        for (const auto& [occupationId, output] : level.output) {
            if (!game.occupations.contains(occupationId))
                money["moneys"].fail(
                    fmt::format("level {} pays class {}, which Occupation.csv does not hold", lv, occupationId));
        }
    }
}

/// A skill plays an effect of the effect table, or none, and belongs to a class of the class table.
void checkSkills(const GameConfig& game, const Field& rows) {
    // Walks the rows of the table rather than the finished records, because only a row can point a
    // failure at its cell. Rows that have no record among the skills are passed over.
    for (const Field& row : rows.entries()) {
        const auto skill = std::ranges::find(game.skills.skills, row.key(), &common::SkillRecord::id);
        if (skill == game.skills.skills.end()) continue;
        // A missing effect id and a 0 both mean no effect, and neither is looked up.
        const double effectId = skill->effectId.value_or(0);
        // The effect table keeps its ids as text, so the number is turned into text before it is
        // compared.
        if (effectId != 0 && std::ranges::find(game.skillEffects.skillEffects, toText(effectId),
                                               &common::SkillEffectRecord::id) == game.skillEffects.skillEffects.end())
            row["effectId"].fail("names an effect that SkillEffect.csv does not hold");
        // The class has no such way out: a missing, fractional or unknown id fails the row.
        const auto occupationId = skill->occupationId ? toInteger<int>(*skill->occupationId) : std::nullopt;
        if (!occupationId || !game.occupations.contains(*occupationId))
            row["occupationId"].fail("names a class that Occupation.csv does not hold");
    }
}

} // namespace

// Reads one scene's file. The teams come first because merchants, gates, pools, stations and flags
// are all checked against them. Those lists must be present but may be empty; only the teams must
// hold an entry.
SceneRecord SceneRecord::read(const Field& scene) {
    SceneRecord record{.name = scene["name"].required().integer()};
    for (const Field& team : scene["teams"].required().items()) {
        const int id = team["id"].integer();
        const Field name = team["name"];
        // A team without a name is called "Red", whatever its id. An id that appears twice keeps
        // its last team.
        record.teams.insert_or_assign(id, TeamRecord{.id = id,
                                                     .name = name.exists() ? name.text() : std::string{defaultTeamName},
                                                     .initPos = team["initPos"].required().vector3(),
                                                     .area = readArea(team["area"])});
    }
    if (record.teams.empty()) scene["teams"].fail("expected at least one team");
    for (const Field& merchant : scene["merchants"].required().items()) {
        checkTeam(record, merchant["teamId"]);
        // The fourth number of the place is the yaw, so position and direction are taken from one
        // list.
        const auto [position, yaw] = readPlace(merchant["initPos"]);
        MerchantRecord entry{
            .teamId = merchant["teamId"].integer(), .name = merchant["name"].text(), .initPos = position, .yaw = yaw};
        for (const Field& goods : merchant["goods"].required().items()) {
            const int lv = goods["lv"].integer();
            // Level 1 matters most: GameMerchant starts from it while no level's time has passed
            // and falls back to it later, so a merchant without it has nothing to offer until
            // another level is reached.
            entry.goods[lv] = {.lv = lv, .time = goods["time"].seconds(), .groupId = goods["groupId"].integer()};
        }
        // A team has at most one merchant in a scene; a second one for the same team replaces the
        // first.
        record.merchants.insert_or_assign(entry.teamId, std::move(entry));
    }
    for (const Field& gate : scene["transferGates"].required().items()) {
        checkTeam(record, gate["teamId"]);
        // Gates are a list, so a team may have several. A time of at least 1 keeps a gate from
        // carrying a player off in the very second he enters.
        record.transferGates.push_back({.teamId = gate["teamId"].integer(),
                                        .time = period(gate["time"]),
                                        .area = readArea(gate["area"]),
                                        .destination = gate["destination"].required().vector3()});
    }
    for (const Field& pool : scene["bloodPools"].required().items()) {
        checkTeam(record, pool["teamId"]);
        // `cdTime` is the divisor in GameBloodPool::onTick and must therefore be above 0. `hp` is
        // the health given at each such step, not per second.
        record.bloodPools.push_back({.teamId = pool["teamId"].integer(),
                                     .cdTime = period(pool["cdTime"]),
                                     .hp = pool["hp"].number(),
                                     .area = readArea(pool["area"])});
    }
    for (const Field& props : scene["props"].required().items()) {
        // Spawners belong to no team, so nothing is checked against the teams here.
        record.props.push_back({.id = props["id"].integer(),
                                .life = props["life"].count(),
                                .pos = props["pos"].required().vector3(),
                                .speeds = readSpeeds(props["speed"])});
    }
    for (const Field& station : scene["flagStations"].required().items()) {
        checkTeam(record, station["teamId"]);
        const auto [position, yaw] = readPlace(station["flagPos"]);
        // The halo is the one optional part of a station and becomes an empty text when left out;
        // actor, area and buff have to be given.
        record.flagStations.push_back({.teamId = station["teamId"].integer(),
                                       .actor = station["actor"].text(),
                                       .flagPos = position,
                                       .flagYaw = yaw,
                                       .area = readArea(station["area"]),
                                       .haloEffect = station["haloEffect"].textOr(""),
                                       .buff = readBuff(station["buff"])});
    }
    for (const Field& flag : scene["flags"].required().items()) {
        checkTeam(record, flag["teamId"]);
        const auto [position, yaw] = readPlace(flag["initPos"]);
        // The part is a pair of name and number, read by position.
        const Field part = flag["flagPart"].required();
        record.flags.push_back({.teamId = flag["teamId"].integer(),
                                .time = period(flag["time"]),
                                .actor = flag["actor"].text(),
                                .initPos = position,
                                .yaw = yaw,
                                .flagPart = {.name = part[0].text(), .id = part[1].integer()},
                                .buff = readBuff(flag["buff"])});
    }
    return record;
}

GameConfig GameConfig::read(const server::FileUtil& files, const Field& config) {
    // These settings may be left out, except for the two positions. The phases then last 30
    // seconds each, the match itself 1200, which is 20 minutes, and one player is enough to start.
    GameConfig game{
        .initPos = wholePosition(config["initPos"]),
        .selectRolePos = wholePosition(config["selectRolePos"]),
        .waitingTime = config["waitingTime"].secondsOr(30),
        .prepareTime = config["prepareTime"].secondsOr(30),
        .selectRoleTime = config["selectRoleTime"].secondsOr(30),
        .gameTime = config["gameTime"].secondsOr(1200),
        .gameOverTime = config["gameOverTime"].secondsOr(30),
        .startPlayers = config["startPlayers"].integerOr(1),
    };
    // At least one scene is required. Each entry only names a file, and the order of the entries
    // is kept, which checkMerchantGroups relies on.
    for (const Field& entry : config["scenes"].required().nonEmptyItems())
        game.scenes.push_back(SceneRecord::read(files.getConfigFromYml(entry["path"].required().text())));
    game.coinMapping = config["coinMapping"].required().list(&server::CoinMapping::read);
    game.respawn = common::RespawnWaits::read(config["respawn"]);
    game.shop = common::ShopList::read(config["shop"].required());
    // Kept beyond the reading of the levels, because checkMoneyClasses points its failures at this
    // file.
    const Field money = files.getConfigFromYml("money");
    game.moneys = readMoneys(money);
    game.commoditys = readCommoditys(files.getConfigFromCsv("Commodity.csv"));
    game.kits.init(files.getConfigFromCsv("Inventory.csv"));
    game.occupations = readOccupations(files.getConfigFromCsv("Occupation.csv"));
    game.potionEffects = readPotionEffects(files.getConfigFromCsv("PotionEffect.csv"));
    game.arms = readArms(files.getConfigFromCsv("Arms.csv"));
    game.fashions = readFashions(files.getConfigFromCsv("FashionStore.csv"));
    // Stands in for the host for both skill tables, so that a config can be read before any match
    // exists to receive the skills.
    HeldSkills held;
    game.skillEffects.init(files.getConfigFromCsv("SkillEffect.csv"), held);
    const Field skillRows = files.getConfigFromCsv("Skill.csv");
    game.skills.init(skillRows, held);
    // The three checks compare finished tables with one another. Moved further up, they would find
    // classes, effects or groups missing that are merely not read yet.
    checkSkills(game, skillRows);
    checkMerchantGroups(game, config);
    checkMoneyClasses(game, money);
    return game;
}

// The pointer leads into `fashions` itself, so it holds only as long as that list is not changed.
// An unknown id gives null.
const FashionRow* GameConfig::getFashion(std::string_view id) const {
    const auto found = std::ranges::find(fashions, id, &FashionRow::id);
    return found == fashions.end() ? nullptr : &*found;
}

// Null is the ordinary answer for an item without a row in the table, so callers have to test for
// it.
const ArmsRow* GameConfig::getArms(int itemId) const {
    const auto found = arms.find(itemId);
    return found == arms.end() ? nullptr : &found->second;
}

// Null for a potion without rows; otherwise the row is chosen by the seconds given and the time
// each row starts from.
const PotionRow* GameConfig::getPotionEffect(int potionId, int seconds) const {
    const auto found = potionEffects.find(potionId);
    if (found == potionEffects.end()) return nullptr;
    return common::lastReached(found->second, seconds, &PotionRow::time);
}

std::optional<MoneyOutput> GameConfig::getMoneyOutput(int seconds, int occupationId) const {
    // Second 0 has to be excluded by hand: 0 is a multiple of every interval, so all classes would
    // be paid at once. Class 0 means that none has been chosen.
    if (seconds == 0 || occupationId == 0 || moneys.empty()) return std::nullopt;
    const auto* reached = common::lastReached(moneys, seconds, [](const auto& entry) { return entry.second.time; });
    const MoneyLevel* level = &reached->second;
    const auto output = level->output.find(occupationId);
    // Only the level reached counts. A class that it leaves out gets nothing, even if an earlier
    // level paid it.
    if (output == level->output.end()) return std::nullopt;
    const MoneyOutput& pay = output->second;
    // The interval is tested for 0 before it divides. With interval 10 and num 2, second 30 pays 2
    // and second 35 pays nothing. The seconds are those passed in, so a new level does not restart
    // the rhythm.
    if (pay.interval == 0 || seconds % pay.interval != 0 || pay.num == 0) return std::nullopt;
    return pay;
}

} // namespace gamelayer::g1022
