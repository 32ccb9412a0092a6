/*
 * Turns the map's settings and CSV tables into one GameConfig and answers lookups on it. Reading
 * runs from the plain settings through the lists to the tables, where a small reader turns each
 * row into a struct. Along the way coin mappings and goods go straight to the host's shop and the
 * rank figures to their own config, so reading has effects beyond the value it returns. Rules that
 * span several rows are checked during reading, because later lookups lean on them. The lookups
 * hand out pointers and references into the tables, which stay valid only while the config stays
 * in place and its tables unchanged.
 */
#include "Game/g1024/server/GameConfig.h"

#include <algorithm>

#include <fmt/core.h>

#include "engine_base/util/StringUtil.h"
#include "engine_server/Room.h"
#include "engine_server/inventory/MerchantUtil.h"
#include "engine_server/util/FileUtil.h"
#include "host/server/HostApi.h"

namespace gamelayer::g1024 {
namespace {

// Unlike image, this does not ask hasValue, so a "#" gets no special treatment here.
std::string text(const Field& row, std::string_view column) {
    return row[column].required().text();
}

/// "#" stands for no picture.
std::string image(const Field& row, std::string_view column) {
    const Field cell = row[column].required();
    return cell.hasValue() ? cell.text() : "";
}

/// Either order of the two bounds.
Span span(const Field& row, std::string_view low, std::string_view high) {
    // Two corners of a box may come in any order: 9 and 4 give {4, 9}. The random draws in the
    // mine then get the lower bound first.
    const int first = row[low].integer();
    const int second = row[high].integer();
    return {std::min(first, second), std::max(first, second)};
}

/// The least first; a range that runs backwards is a slip of the map maker.
Span orderedSpan(const Field& row, std::string_view low, std::string_view high) {
    // Equal bounds pass, so 5 and 5 is a fixed amount; 5 and 3 is reported at the cell of the
    // upper bound.
    const Span read{row[low].integer(), row[high].integer()};
    if (read.low > read.high) row[high].fail(fmt::format("expected at least {} ({})", read.low, low));
    return read;
}

Vector3 cell(const Field& row, std::string_view x, std::string_view y, std::string_view z) {
    return {row[x].number(), row[y].number(), row[z].number()};
}

/// "initPos": x, y, z and yaw.
std::pair<Vector3, double> place(const Field& entry) {
    // Four numbers are asked for because indexes 0 to 3 are read below.
    const std::vector<double> numbers = entry["initPos"].numbers(4);
    return {{numbers[0], numbers[1], numbers[2]}, numbers[3]};
}

MerchantRecord readMerchant(const Field& entry) {
    const auto [position, yaw] = place(entry);
    MerchantRecord merchant{
        .id = entry["id"].integer(), .name = entry["name"].textOr(""), .initPos = position, .yaw = yaw, .goods = {}};
    // The level is the key and the goods group the value, so a merchant carries group numbers and
    // not the goods themselves.
    for (const Field& goods : entry["goods"].required().items())
        merchant.goods.emplace(goods["lv"].integer(), goods["groupId"].integer());
    return merchant;
}

// Name and actor may be left out, while the id and the position are read without a fallback.
UpgradeMerchantRecord readUpgradeMerchant(const Field& entry) {
    const auto [position, yaw] = place(entry);
    return {.id = entry["id"].integer(),
            .name = entry["name"].textOr(""),
            .initPos = position,
            .yaw = yaw,
            .actor = entry["actor"].textOr("")};
}

BlockRow readBlock(const Field& row) {
    // A default row supplies the fallbacks, so a column that is left out keeps the value set in
    // BlockRow and the numbers are not repeated here.
    const BlockRow defaults;
    // Serves the fractional columns only; meta and hp are whole numbers and make the same test
    // themselves.
    const auto optional = [&](std::string_view column, double fallback) {
        return row[column].exists() ? row[column].number() : fallback;
    };
    return {.id = row["id"].integer(),
            .meta = row["meta"].exists() ? row["meta"].integer() : defaults.meta,
            .hardness = optional("hardness", defaults.hardness),
            .hp = row["hp"].exists() ? row["hp"].integer() : defaults.hp};
}

// The box may name its corners in either order, but money and count must rise, since a reversed
// amount is more likely a typing error than a choice.
MineRow readMine(const Field& row) {
    return {.id = row["id"].integer(),
            .money = orderedSpan(row, "minMoney", "maxMoney"),
            .x = span(row, "minX", "maxX"),
            .y = span(row, "minY", "maxY"),
            .z = span(row, "minZ", "maxZ"),
            .count = orderedSpan(row, "minCount", "maxCount")};
}

// One row serves two directions: from a broken block to its item, and from an item to its worth
// for the player and for the team.
ItemRow readItem(const Field& row) {
    return {.blockId = row["blockId"].integer(),
            .itemId = row["itemId"].integer(),
            .exchange = row["exchange"].number(),
            .teamResource = row["teamResource"].number()};
}

/// The areas by id, which must run from 1 without a gap.
std::vector<common::Area> readAreas(const Field& table) {
    // The map sorts by id, so the rows may stand in any order in the table.
    std::map<int, common::Area> byId;
    for (const Field& row : table.entries()) {
        const Vector3 start = cell(row, "startX", "startY", "startZ");
        const Vector3 end = cell(row, "endX", "endY", "endZ");
        // emplace reports false when the id is already taken, which catches a repeated row before
        // the check for gaps.
        if (!byId.emplace(row["id"].integer(), common::Area{{start, end}}).second)
            row["id"].fail("expected one row per id");
    }
    if (byId.empty()) table.fail("expected at least one mine area");
    std::vector<common::Area> areas;
    for (const auto& [id, area] : byId) {
        // The next id must be one more than the areas collected so far. With ids 1, 2 and 4, two
        // areas are stored when 4 comes up, 3 was due, and the table is refused.
        if (id != static_cast<int>(areas.size()) + 1)
            table.fail(fmt::format("expected the ids to run from 1 without a gap, found {}", id));
        // Area n ends up at index n - 1; the ids themselves are not kept.
        areas.push_back(area);
    }
    return areas;
}

TeamRow readTeam(const Field& row) {
    // The table names a block, and the figure is set to the middle of it and two lower: 10, 66, -4
    // becomes 10.5, 64, -3.5.
    const Vector3 statue = cell(row, "statuePosX", "statuePosY", "statuePosZ");
    return {.id = row["id"].integer(),
            .name = text(row, "name"),
            .initPos = VectorUtil::newVector3i(row["initPositionX"].number(), row["initPositionY"].number(),
                                               row["initPositionZ"].number()),
            .yaw = row["yaw"].number(),
            .exchangePos = common::Area{{cell(row, "exchangeStartX", "exchangeStartY", "exchangeStartZ"),
                                         cell(row, "exchangeEndX", "exchangeEndY", "exchangeEndZ")}},
            .maxResource = row["maxResource"].number(),
            .statueName = text(row, "statueName"),
            .statueActor = text(row, "statueActor"),
            .statuePos = {statue.x + 0.5, statue.y - 2, statue.z + 0.5},
            .statueYaw = row["statueYaw"].number()};
}

// The damage column is what a hit takes off a block's hit points; hurtDamage is a separate value
// and plays no part in that.
ToolRow readTool(const Field& row) {
    return {.id = row["id"].integer(),
            .efficiency = row["efficiency"].number(),
            .distance = row["distance"].number(),
            .damage = row["damage"].number(),
            .hurtDamage = row["hurtDamage"].number()};
}

// The type is not checked here. prepareNpc skips a row of a type it does not show, and it also
// splits the message at "#" where needed.
SessionNpcRow readSessionNpc(const Field& row) {
    return {.type = row["type"].integer(),
            .name = text(row, "name"),
            .actor = text(row, "actor"),
            .position = cell(row, "x", "y", "z"),
            .yaw = row["yaw"].number(),
            .title = text(row, "title"),
            .message = text(row, "message")};
}

/// Every row goes to the host at once, in its goods group.
void registerCommodities(Room& room, const Field& table) {
    for (const Field& row : table.entries()) {
        // The number is not used; the call is there only to have the row's key read as an integer.
        row.integerKey();
        const host::Commodity commodity{.itemId = row["id"].integer(),
                                        .itemMeta = row["meta"].integer(),
                                        .itemNum = row["num"].integer(),
                                        .coinId = row["coinId"].integer(),
                                        .price = row["price"].number(),
                                        .desc = text(row, "desc"),
                                        .notify = 0,
                                        .image = image(row, "image")};
        // The goods are not kept in GameConfig, so reading the table again would add them to the
        // shop again.
        MerchantUtil{room.host().shop()}.addCommodity(row["groupId"].integer(), row["type"].integer(), commodity);
    }
}

JewelRow readJewel(const Field& row) {
    return {.id = row["id"].integer(),
            .actor = text(row, "actor"),
            .name = text(row, "name"),
            .itemId = row["itemId"].integer()};
}

// Keyed by level, not by the row's own key, because an upgrade moves from level to level. The
// row's key stays in id as text, for getToolsById.
std::map<int, ToolShopRow> readToolShop(const Field& table) {
    std::map<int, ToolShopRow> tools;
    for (const Field& row : table.entries()) {
        ToolShopRow tool{.id = row.key(),
                         .itemId = row["itemId"].integer(),
                         .level = row["level"].integer(),
                         .name = text(row, "name"),
                         .image = text(row, "image"),
                         .desc = text(row, "description"),
                         .price = row["price"].number(),
                         .title = text(row, "title")};
        // emplace keeps the first row of a level; a later row with the same level does not replace
        // it.
        tools.emplace(tool.level, std::move(tool));
    }
    if (!tools.contains(0)) table.fail("expected the tool of level 0, which every miner starts with");
    return tools;
}

ResourceRow readResource(const Field& row) {
    // The period is read ahead of the rest so that it can be checked first: 1 passes, 0 and
    // negative numbers are reported at their cell.
    const int time = row["time"].integer();
    if (time < 1) row["time"].fail("expected a period of at least one tick");
    return {.id = row["id"].integer(),
            .itemId = row["itemId"].integer(),
            .position = cell(row, "x", "y", "z"),
            .time = time,
            .num = row["num"].count(),
            .life = row["life"].integer()};
}

// Row appears only in the result, so the caller has to name it, while Read is deduced. Table order
// is kept, and the lookups that take the first match depend on it.
template <class Row, class Read>
std::vector<Row> rows(const Field& table, Read read) {
    std::vector<Row> read_rows;
    for (const Field& row : table.entries()) read_rows.push_back(read(row));
    return read_rows;
}

// Repeated ids stay in the list, which does no harm, since the callers only ask whether an id
// occurs.
std::vector<int> ids(const Field& table, std::string_view column) {
    std::vector<int> read;
    for (const Field& row : table.entries()) read.push_back(row[column].integer());
    return read;
}

} // namespace

// Besides filling the result, this needs a room whose host and file access are ready, because it
// registers with the shop as it reads.
GameConfig GameConfig::read(Room& room, const Field& config, common::RankNpcConfig& rankNpcs) {
    const FileUtil& files = room.fileUtil();
    const std::vector<double> spawn = config["initPos"].numbers(4);
    // Settings read with a fallback may be left out of the map's file; fillBlockId has none, as
    // prepareMine could not tell rock from ore without it.
    GameConfig game{.initPos = VectorUtil::newVector3i(spawn[0], spawn[1], spawn[2]),
                    .yaw = spawn[3],
                    .waitingPlayerTime = config["waitingPlayerTime"].secondsOr(60),
                    .assignTeamTime = config["assignTeamTime"].secondsOr(0),
                    .gameTime = config["gameTime"].secondsOr(1200),
                    .gameCalculateTime = config["gameCalculateTime"].secondsOr(15),
                    .gameOverTime = config["gameOverTime"].secondsOr(30),
                    .startPlayers = config["startPlayers"].exists() ? config["startPlayers"].count() : 4,
                    .fillBlockId = config["fillBlockId"].required().integer(),
                    .respawnTime = config["respawnTime"].secondsOr(1),
                    .gameTipShowTime = config["gameTipShowTime"].secondsOr(3),
                    .moneyFromKill = config["moneyFromKill"].numberOr(3)};
    game.shop = common::ShopList::read(config["shop"].required());
    game.rankNpc = config["rankNpc"].required();
    // The rank settings must be stored in game before this call, which reads them from there.
    rankNpcs.init(game.rankNpc);
    game.merchants = config["merchants"].required().list(&readMerchant);
    game.updateMerchants = config["updateMerchants"].required().list(&readUpgradeMerchant);
    game.coinMapping = config["coinMapping"].required().list(&CoinMapping::read);
    WalletUtils::addCoinMappings(room.host().shop(), game.coinMapping);
    game.removeItem = config["removeItem"].required().list([](const Field& entry) { return entry["id"].integer(); });

    game.block = rows<BlockRow>(files.getConfigFromCsv("block.csv"), readBlock);
    game.mine = rows<MineRow>(files.getConfigFromCsv("mine.csv"), readMine);
    game.items = rows<ItemRow>(files.getConfigFromCsv("item.csv"), readItem);
    game.area = readAreas(files.getConfigFromCsv("mineArea.csv"));
    game.noDrop = ids(files.getConfigFromCsv("noDropItem.csv"), "id");
    game.teams = rows<TeamRow>(files.getConfigFromCsv("teams.csv"), readTeam);
    // getTeam dereferences its search for team 1 without a test, so this check is what keeps that
    // fallback valid.
    if (std::ranges::none_of(game.teams, [](const TeamRow& team) { return team.id == 1; }))
        files.getConfigFromCsv("teams.csv").fail("expected team 1, whose row serves any team without one");
    game.tool = rows<ToolRow>(files.getConfigFromCsv("tools.csv"), readTool);
    game.sessionNpc = rows<SessionNpcRow>(files.getConfigFromCsv("sessionNpc.csv"), readSessionNpc);
    registerCommodities(room, files.getConfigFromCsv("commodity.csv"));
    game.jewels = rows<JewelRow>(files.getConfigFromCsv("jewel.csv"), readJewel);
    game.tools = readToolShop(files.getConfigFromCsv("toolsShop.csv"));
    game.resource = rows<ResourceRow>(files.getConfigFromCsv("resource.csv"), readResource);
    return game;
}

// With nullopt the block still breaks, and the miner gets no item.
std::optional<int> GameConfig::getItemByBlockId(int blockId) const {
    const auto found = std::ranges::find(items, blockId, &ItemRow::blockId);
    if (found == items.end()) return std::nullopt;
    return found->itemId;
}

// An item outside the table is worth 0. If two blocks give the same item, the worth comes from the
// first of their rows, even if the second differs.
double GameConfig::getExchangeByItemId(int itemId) const {
    const auto found = std::ranges::find(items, itemId, &ItemRow::itemId);
    return found == items.end() ? 0 : found->exchange;
}

double GameConfig::getTeamResourceByItemId(int itemId) const {
    const auto found = std::ranges::find(items, itemId, &ItemRow::itemId);
    return found == items.end() ? 0 : found->teamResource;
}

// Both numbers must match: a block whose id is listed only with another meta gives nullptr, and
// onBlockBreak then refuses to break it.
const BlockRow* GameConfig::getBlock(int id, int meta) const {
    const auto found =
        std::ranges::find_if(block, [&](const BlockRow& row) { return row.id == id && row.meta == meta; });
    return found == block.end() ? nullptr : &*found;
}

// Several veins may share a block id, and the first one answers for them all. For chests this
// means that the money range of the first chest vein applies wherever the chest stood.
const MineRow* GameConfig::getMine(int blockId) const {
    const auto found = std::ranges::find(mine, blockId, &MineRow::id);
    return found == mine.end() ? nullptr : &*found;
}

const ToolRow* GameConfig::getTool(int itemId) const {
    const auto found = std::ranges::find(tool, itemId, &ToolRow::id);
    return found == tool.end() ? nullptr : &*found;
}

// Anything without a tool row, such as an ordinary item in the hand, does 1 damage, so a block of
// 3 hit points takes three such hits.
double GameConfig::getDamageByToolId(int itemId) const {
    const ToolRow* row = getTool(itemId);
    return row ? row->damage : 1;
}

// With rows for teams 1 to 4, asking for team 7 gives the row of team 1. The caller always gets a
// row and cannot tell from the call that it is a substitute.
const TeamRow& GameConfig::getTeam(int id) const {
    const auto found = std::ranges::find(teams, id, &TeamRow::id);
    if (found != teams.end()) return *found;
    return *std::ranges::find(teams, 1, &TeamRow::id);
}

// A level above the last one in the shop gives nullptr.
const ToolShopRow* GameConfig::getToolsByLevel(int level) const {
    const auto found = tools.find(level);
    return found == tools.end() ? nullptr : &found->second;
}

// The map is ordered by level, so an id has to be searched for row by row. Texts are compared, so
// "0101" does not find "101".
const ToolShopRow* GameConfig::getToolsById(std::string_view id) const {
    for (const auto& [level, row] : tools) {
        if (row.id == id) return &row;
    }
    return nullptr;
}

// Takes the id of the jewel's row, not the item that its carrier holds; isJewelItem compares that
// one.
const JewelRow* GameConfig::getJewelById(int id) const {
    const auto found = std::ranges::find(jewels, id, &JewelRow::id);
    return found == jewels.end() ? nullptr : &*found;
}

bool GameConfig::isNoDrop(int itemId) const {
    return std::ranges::count(noDrop, itemId) > 0;
}

bool GameConfig::isRemoveItem(int itemId) const {
    return std::ranges::count(removeItem, itemId) > 0;
}

// True if at least one jewel row names this item, so several jewels may share one item.
bool GameConfig::isJewelItem(int itemId) const {
    return std::ranges::count(jewels, itemId, &JewelRow::itemId) > 0;
}

} // namespace gamelayer::g1024
