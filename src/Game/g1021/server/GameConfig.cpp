/*
 * Turns the race's configuration tree into a checked GameConfig, so that the running match can
 * rely on the links between its parts. GameConfig::read works in order of dependence: potions are
 * checked against the buffs, the spawns of each course against the potions, and the rank boards
 * against the courses. The helpers above it convert single fields or entries and report a bad
 * value at the field that holds it. boardOf is a plain lookup on the finished result.
 */
#include "Game/g1021/server/GameConfig.h"

#include <cmath>
#include <limits>

#include <fmt/core.h>

#include "engine_base/value/Field.h"

namespace gamelayer::g1021 {

namespace {

/// A number rounded down: 2.9 gives 2, and the text "30" gives 30.
int wholeNumber(const Field& field) {
    const double value = std::floor(field.required().number());
    // The range is tested on the double before the cast, because converting a double outside the
    // range of int is undefined: 3000000000 is rejected here.
    if (value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max())
        field.fail("expected a whole number that fits");
    return static_cast<int>(value);
}

int wholeNumberAtLeast(const Field& field, int least) {
    const int value = wholeNumber(field);
    // The bound applies after rounding down, so with a least of 1 the value 1.9 passes as 1, while
    // 0.9 becomes 0 and is rejected.
    if (value < least) field.fail(fmt::format("expected {} or more, found {}", least, value));
    return value;
}

/// Six numbers, two corners in any order.
common::Area box(const Field& field) {
    const auto corners = field.required().numbers(6);
    if (field.size() > 6) field.fail(fmt::format("expected 6 numbers, found {}", field.size()));
    return common::Area{{{corners[0], corners[1], corners[2]}, {corners[3], corners[4], corners[5]}}};
}

Vector3 position(const Field& field) {
    return field.required().vector3();
}

// Used where the match later depends on a first entry: GameMatch::reset draws an index from the
// courses, and a racer's first target is checkpoint 1.
std::vector<Field> nonEmpty(const Field& list) {
    auto items = list.required().items();
    if (items.empty()) list.fail("expected at least one entry");
    return items;
}

Site readSite(const Field& site, const std::map<int, Potion>& potions) {
    Site read{.name = site["name"].required().text(),
              .initRegion = box(site["initRegion"]),
              .initPoint = position(site["initPoint"]),
              .fatalBlock = {},
              .tunnels = {},
              .potions = {},
              .stages = {}};
    if (read.name.empty() || read.name.find('.') != std::string::npos)
        site["name"].fail("expected a name without \".\", since it is part of the rank keys");
    for (const Field& block : site["fatalBlock"].required().items()) read.fatalBlock.insert(wholeNumber(block));
    for (const Field& tunnel : site["tunnels"].required().items())
        read.tunnels.push_back({.entry = box(tunnel["entry"]), .exit = position(tunnel["exit"])});
    for (const Field& spawn : site["potions"].required().items()) {
        // The spawn timer returns this time as the delay until its next run, hence the least of 1
        // second.
        PotionSpawn point{
            .potion = wholeNumber(spawn["potion"]), .spawnTime = wholeNumberAtLeast(spawn["spawnTime"], 1), .list = {}};
        // GameMatch::reset looks the potion up with at(), which throws for an unknown id, so a
        // wrong id has to be caught while reading.
        if (!potions.contains(point.potion))
            spawn["potion"].fail(fmt::format("no potion {} is listed under \"potions\"", point.potion));
        for (const Field& at : nonEmpty(spawn["list"])) point.list.push_back(position(at));
        read.potions.push_back(std::move(point));
    }
    // A checkpoint may score 0 and still move the respawn point and the target on; a negative
    // score is refused, so passing a checkpoint never lowers a total.
    for (const Field& stage : nonEmpty(site["stages"]))
        read.stages.push_back({.region = box(stage["region"]),
                               .score = wholeNumberAtLeast(stage["score"], 0),
                               .point = position(stage["point"])});
    return read;
}

SessionNpc readSessionNpc(const Field& npc) {
    const auto place = npc["initPos"].required().numbers(4);
    return {.pos = {place[0], place[1], place[2]},
            .yaw = place[3],
            .name = npc["name"].textOr(""),
            .message = npc["message"].textOr(""),
            .actor = npc["actor"].textOr(""),
            .session_npc_type = wholeNumber(npc["session_npc_type"])};
}

} // namespace

GameConfig GameConfig::read(const Field& config) {
    GameConfig read{
        .initPos = position(config["initPos"]),
        .speedLevel = wholeNumber(config["speedLevel"]),
        .playerMin = wholeNumberAtLeast(config["playerMin"], 1),
        .waitTime = wholeNumber(config["waitTime"]),
        .readyTime = wholeNumber(config["readyTime"]),
        .gameTime = wholeNumberAtLeast(config["gameTime"], 1),
        .reviveTime = wholeNumber(config["reviveTime"]),
        .buffs = {},
        .potions = {},
        .sites = {},
        .shops = common::ShopList::read(config["shops"]),
        .need_save_items = {},
        .ranks = {},
        .session_npc = {},
    };
    read.need_save_items = read.shops.itemIds();
    // Of two entries with the same item the later one wins; the potions below follow the same rule
    // for their ids.
    for (const Field& buff : config["buffs"].required().items())
        read.buffs.insert_or_assign(wholeNumber(buff["item"]), Buff{.effect = wholeNumber(buff["effect"]),
                                                                    .time = wholeNumber(buff["time"]),
                                                                    .level = wholeNumber(buff["level"])});
    for (const Field& potion : config["potions"].required().items()) {
        const int item = wholeNumber(potion["item"]);
        if (!read.buffs.contains(item)) potion["item"].fail(fmt::format("miss buff: {}", potion["item"].text()));
        read.potions.insert_or_assign(wholeNumber(potion["id"]),
                                      Potion{.item = item, .lifeTime = wholeNumber(potion["lifeTime"])});
    }
    for (const Field& site : nonEmpty(config["sites"])) read.sites.push_back(readSite(site, read.potions));
    for (const Field& board : config["ranks"].required().items()) {
        const Field npc = board["npc"].required();
        RankBoard read_board{
            .site = board["site"].required().text(),
            .npc = {
                .pos = position(npc["pos"]), .dir = npc["dir"].required().number(), .name = npc["name"].textOr("")}};
        bool known = false;
        for (const Site& site : read.sites) known = known || site.name == read_board.site;
        if (!known) board["site"].fail(fmt::format("no course is named \"{}\"", read_board.site));
        read.ranks.push_back(std::move(read_board));
    }
    // Unlike the lists above, this section may be left out, and the race then has no such figures.
    if (config["session_npc"].exists()) read.session_npc = config["session_npc"].list(&readSessionNpc);
    return read;
}

const RankBoard* GameConfig::boardOf(const std::string& site) const {
    // If two boards name the same course, the first is found. The pointer leads into ranks, so it
    // is valid only while this config lives and the list is unchanged.
    for (const RankBoard& board : ranks) {
        if (board.site == site) return &board;
    }
    return nullptr;
}

} // namespace gamelayer::g1021
