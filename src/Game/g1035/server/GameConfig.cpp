/*
 * Turns the map's yml and csv files into one GameConfig and answers the lookups and draws that the
 * match later makes on it. GameConfig::read calls the other readers inside one designated
 * initializer, which runs in member order, so moving a member also moves the moment at which its
 * file is read. Reading has an effect beyond the returned values: the merchant is placed in the
 * room on the way. The lookups leave the settings unchanged, and the draws take their numbers from
 * the generator that the caller passes in.
 */
#include "Game/g1035/server/GameConfig.h"

#include <algorithm>

#include "engine_base/Random.h"
#include "engine_base/util/StringUtil.h"
#include "engine_base/value/Field.h"
#include "engine_base/value/Value.h"
#include "engine_server/Room.h"
#include "engine_server/util/FileUtil.h"

namespace gamelayer::g1035 {
namespace {

// Indexes the list without a check of its own, so it relies on numbers(3) to deliver three values.
Vector3 point(const Field& field) {
    const std::vector<double> xyz = field.numbers(3);
    return {xyz[0], xyz[1], xyz[2]};
}

Vector3i blockPosition(const Field& field) {
    const std::vector<double> xyz = field.numbers(3);
    return VectorUtil::newVector3i(xyz[0], xyz[1], xyz[2]);
}

// The corners keep the order of the file, lower first, and are not sorted here; a gate with one or
// three corners is refused.
common::Area readGate(const Field& gate) {
    if (gate.required().size() != 2) gate.fail("expected the lower and the upper corner");
    return common::Area{{point(gate[0]), point(gate[1])}};
}

// A missing text column becomes the empty text, while the number columns have no such fallback
// here. The message column holds several tips in one cell: "a#b" becomes the two tips "a" and "b".
SessionNpc readNpc(const Field& row) {
    const auto text = [&](std::string_view column) { return row[column].hasValue() ? row[column].text() : ""; };
    return {.id = row["id"].integer(),
            .name = text("name"),
            .actor = text("actor"),
            .interactionType = row["interactionType"].integer(),
            .position = {row["x"].number(), row["y"].number(), row["z"].number()},
            .yaw = row["yaw"].number(),
            .title = text("title"),
            .sureContent = text("sureContent"),
            .message = StringUtil::split(text("message"), "#")};
}

// Keeps the order of the rows, which is the order in which the match places the guides.
std::vector<SessionNpc> readNpcs(const Field& table) {
    std::vector<SessionNpc> npcs;
    for (const Field& row : table.entries()) npcs.push_back(readNpc(row));
    return npcs;
}

// When an Id occurs twice, the later row wins. A row without an icon is stored with the empty
// text, which a lookup cannot tell from a good that has no row.
std::map<int, std::string> readIcons(const Field& table) {
    std::map<int, std::string> icons;
    for (const Field& row : table.entries())
        icons[row["Id"].integer()] = row["Icon"].hasValue() ? row["Icon"].text() : "";
    return icons;
}

} // namespace

BlockList BlockList::read(const Field& list) {
    BlockList read;
    read.entries = list.required().list(
        [](const Field& entry) { return Entry{.id = entry["id"].integer(), .meta = entry["meta"].integer()}; });
    return read;
}

// An entry 5 with meta -1 allows 5:0 as well as 5:3, while an entry 5 with meta 2 allows 5:2 but
// not 5:3. An empty list allows nothing.
bool BlockList::allows(int id, int meta) const {
    return std::ranges::any_of(
        entries, [&](const Entry& entry) { return entry.id == id && (entry.meta == -1 || entry.meta == meta); });
}

// Keyed by id, so a tool listed twice keeps its last entry.
ToolConfig ToolConfig::read(const Field& file) {
    ToolConfig config;
    for (const Field& entry : file["tool"].required().items()) {
        const Tool tool{.id = entry["id"].integer(),
                        .distance = entry["distance"].number(),
                        .efficiency = entry["efficiency"].number(),
                        .durable = entry["durable"].count()};
        config.tools[tool.id] = tool;
    }
    return config;
}

// The fallback matters for bought pickaxes, whose ids the match passes on without asking isTool
// first.
int ToolConfig::getDurableByToolId(int id) const {
    const auto found = tools.find(id);
    return found == tools.end() ? 1 : found->second.durable;
}

MerchantConfig MerchantConfig::read(Room& room, const Field& file) {
    auto coinMapping = file["coinMapping"].required().list(&CoinMapping::read);
    const Field store = file["store"].required();
    const std::vector<double> place = store["pos"].numbers(4);
    MerchantConfig config{.coinMapping = std::move(coinMapping),
                          .merchant = common::GameMerchant{room, {place[0], place[1], place[2]}, place[3], "", 0, 0}};
    // The goods are attached through the merchant's index, so the merchant has to be constructed
    // before them.
    common::addCommodities(room, config.merchant.index(), store["goods"]);
    return config;
}

std::string SessionNpc::content() const {
    Array tips;
    for (const std::string& tip : message) tips.emplace_back(tip);
    return toJson(Object{{"title", title},
                         {"tips", std::move(tips)},
                         {"interactionType", interactionType},
                         {"sureContent", sureContent}});
}

GameConfig GameConfig::read(Room& room, const Field& config) {
    const FileUtil& files = room.fileUtil();
    const auto yml = [&files](std::string_view name) { return files.getConfigFromYml(name); };
    // The files follow in the order in which the map's tools read them; the merchant stands once its file is read.
    GameConfig read{
        .initPos = blockPosition(config["initPos"]),
        .shop = common::ShopList::read(yml("shop")["shop"]),
        .merchant = MerchantConfig::read(room, yml("merchant")),
        .sessionNpc = readNpcs(files.getConfigFromCsv("sessionNpc.csv")),
        .tolvrinItems = readIcons(files.getConfigFromCsv("TolvrinItems.csv")),
        .tool = ToolConfig::read(yml("tool")),
        .room = RoomConfig::read(yml("exploreroom")),
        .readyToStartTime = config["readyToStartTime"].seconds(),
        .gameTime = config["gameTime"].seconds(),
        .gameOverTime = config["gameOverTime"].seconds(),
        .startPlayers = config["startPlayers"].count(),
        .blockHardness = config["blockHardness"].number(),
        .blockCanBreak = BlockList::read(config["blockCanBreak"]),
        .blockCanPlace = BlockList::read(config["blockCanPlace"]),
        .blockCanDrop = BlockList::read(config["blockCanDrop"]),
        .gate = readGate(config["Gate"]),
        .tntRange = config["TNTrange"].number(),
        .currentItemInfo = config["currentItemInfo"].required().list([](const Field& entry) {
            return std::pair{entry["id"].integer(), entry["des"].text()};
        }),
        .boxMoneyGet = config["boxMoneyGet"].required().list([](const Field& entry) {
            return MoneyDraw{.probability = entry["probability"].count(), .money = entry["money"].number()};
        }),
        .itemMailTilte = config["itemMailTilte"].text(),
        .itemMailContent = config["itemMailContent"].text(),
        .task =
            [&] {
                // The task table before the groups, whose ids it names.
                const Field taskTable = files.getConfigFromCsv("task.csv");
                const Field groupTable = files.getConfigFromCsv("taskgroup.csv");
                // The two tables are named locals because C++ does not fix the order in which call
                // arguments are evaluated; read inside this call, either file could come first.
                return TaskConfig::read(taskTable, groupTable, config["taskInfo"].required());
            }(),
    };
    // With 0 the start count would be reached in an empty room, and the match would refuse logins
    // before anybody had come.
    if (read.startPlayers == 0) config["startPlayers"].fail("expected at least 1 player");
    return read;
}

// The first entry of an id wins here, unlike in the maps above, where the last one does.
std::string GameConfig::getCurrentItemDesById(int id) const {
    const auto found = std::ranges::find(currentItemInfo, id, &std::pair<int, std::string>::first);
    return found == currentItemInfo.end() ? "" : found->second;
}

// The entries share the range from 1 upwards in list order. With probabilities 20 and 30, a draw
// of 20 takes the first entry, 21 and 50 take the second, and 51 runs past both.
double GameConfig::getBoxGetMoney(Random& random) const {
    const int drawn = random.between(1, 100);
    int sum = 0;
    for (const MoneyDraw& entry : boxMoneyGet) {
        // The lower bound is exclusive and the upper inclusive, so neighbouring entries never
        // claim the same draw and an entry of probability 0 is never taken.
        if (sum < drawn && drawn <= sum + entry.probability) return entry.money;
        sum += entry.probability;
    }
    return 0;
}

// A room without loot returns before the generator is touched, so opening a chest there does not
// shift later draws.
std::vector<Gain> GameConfig::getChestItem(Random& random, const ExploreRoom& chestRoom) const {
    if (!chestRoom.loot) return {};
    return RoomConfig::randomItem(random, chestRoom.loot->items, chestRoom.loot->numMin, chestRoom.loot->numMax);
}

std::string GameConfig::getTolvrinItemImgById(int id) const {
    const auto found = tolvrinItems.find(id);
    return found == tolvrinItems.end() ? "" : found->second;
}

} // namespace gamelayer::g1035
