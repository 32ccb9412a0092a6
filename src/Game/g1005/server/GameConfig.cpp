/*
 * Reads the map's configuration tree into one GameConfig, which the match keeps for its whole
 * life. GameConfig::read walks the tree from the top and hands the subtrees to small readers for
 * items, loot, areas and teams. Positions become whole block coordinates on the way, so the rules
 * can compare them with block positions directly. The lookups by team id and by flag kind, which
 * the teams use later, stand here too.
 */
#include "Game/g1005/server/GameConfig.h"

#include "engine_base/define/BlockID.h"
#include "engine_base/value/Field.h"

namespace gamelayer::g1005 {
namespace {

constexpr int playingTeams = 2;

Vector3i position(const Field& field) {
    return VectorUtil::toVector3i(field.vector3());
}

/// A map of item id to count.
std::vector<ItemCount> readItems(const Field& items) {
    std::vector<ItemCount> list;
    for (const Field& entry : items.entries()) list.push_back({entry.integerKey(), entry.integer()});
    return list;
}

/// The loot table of the born-area chests. Each of its groups must be listed, even one that is never drawn from.
RandomChest readLoot(const Field& loot) {
    for (const char* group : {"food", "equip", "weapon", "materials"}) (void)loot[group].items();
    return RandomChest::read(loot);
}

ChestStrip readStrip(const Field& strip) {
    return {position(strip["beginPos"]), position(strip["endPos"]), strip["height"].integer()};
}

std::vector<Vector3> readMatrix(const Field& matrix) {
    std::vector<Vector3> points;
    for (const Field& point : matrix.nonEmptyItems()) points.push_back(position(point));
    return points;
}

TeamConfig readTeam(const Field& team, int id) {
    TeamConfig config{
        .id = id,
        .name = team["teamName"].text(),
        .signPos = position(team["signPos"]),
        .bornArea = MapArea::read(team["bornArea"]["area"]),
        .bornLoc = position(team["bornArea"]["bornLoc"]),
    };
    for (const Field& area : team["flagArea"].items())
        config.flagArea.push_back({MapArea::read(area["area"]), area["flagId"].integer()});
    for (const Field& platform : team["flagPlatforms"].items()) {
        const Vector3i at = position(platform["flagLoc"]);
        config.flagPlatforms.insert_or_assign(at, FlagPlatform{at, platform["flagId"].integer()});
    }
    return config;
}

} // namespace

MapArea MapArea::read(const Field& area) {
    return {
        .bounds = common::Area{readMatrix(area["matrix"])},
        .height = area["height"].number(),
        .randomInv = area["randomInv"].list(&readStrip),
    };
}

// Any other kind has no flag: a flag area of such a kind yields empty chests, and a platform of
// such a kind accepts no block.
std::optional<FlagConfig::Flag> FlagConfig::flag(int kind) {
    switch (kind) {
        case 1: return Flag{BlockID::CLOTH, 2};
        case 2: return Flag{BlockID::CLOTH, 5};
        default: return std::nullopt;
    }
}

// Ids count from 1, so id 1 is teams[0]; with two teams, 0 and 3 both give null.
const TeamConfig* GameConfig::getTeamConfig(int id) const {
    if (id < 1 || id > static_cast<int>(teams.size())) return nullptr;
    return &teams[static_cast<std::size_t>(id - 1)];
}

GameConfig GameConfig::read(const Field& config) {
    GameConfig game{
        .gameTime = config["gameTime"].number(),
        .gameOverTime = config["gameOverTime"].number(),
        .resetTime = config["resetTime"].number(),
        .startPlayers = config["startPlayers"].integer(),
        .initItems = readItems(config["initItem"]),
        .sppItems = readItems(config["sppItems"]),
        .inventory = readLoot(config["inventory"].nonEmptyItems().front()),
        .rewardAddr = config["rewardAddr"].text(),
    };
    for (const Field& group : config["clzItems"].entries()) game.clzItems.emplace(group.key(), readItems(group));
    const Field teams = config["TeamInfo"];
    // The id is the place in the list, as getTeamConfig expects: the first team finds it empty and
    // gets 0 + 1 = 1, the second gets 2.
    for (const Field& team : teams.items())
        game.teams.push_back(readTeam(team, static_cast<int>(game.teams.size()) + 1));
    // GameMatch builds teams 1 and 2, and GameTeam dereferences the result of getTeamConfig
    // untested, so a shorter list must not get past this line.
    if (game.teams.size() < playingTeams) teams.fail("expected at least two teams");
    return game;
}

} // namespace gamelayer::g1005
