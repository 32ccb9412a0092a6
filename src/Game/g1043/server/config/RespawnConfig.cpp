/*
 * Sorts the spawn rows into two team lists and a general list, and draws points from them. Draws
 * by team go through a `RandomUtil` stream named after game type and team, which `initRandomSeed`
 * is to set up for the same team before `randomRespawn` asks it. Draws by zone search the general
 * list and use `Random` directly, without such a setup.
 */
#include "Game/g1043/server/config/RespawnConfig.h"

#include "Game/g1043/server/GameMatch.h"

namespace gamelayer::g1043 {
namespace {

bool isPersonal(std::string_view gameType) {
    return gameType == GameType::Personal || gameType == GameType::Personal3;
}

} // namespace

void RespawnConfig::init(GameMatch& match, const Field& rows) {
    // This must come first: it stores `gameType`, which the next line tests and which names the
    // stream. For other play modes no stream is set up here, so their callers run `initRandomSeed`
    // themselves.
    initRespawn(rows, match.gameType);
    if (isPersonal(gameType)) initRandomSeed(match);
}

void RespawnConfig::initRespawn(const Field& rows, std::string_view roomGameType) {
    gameType = roomGameType;
    bluePos.clear();
    redPos.clear();
    respawns.clear();
    for (const Field& row : rows.entries()) {
        SpawnPoint point{.id = row["id"].textOr(row.key()),
                         .teamId = row["teamId"].optionalNumber(),
                         .areaId = row["areaId"].optionalNumber().value_or(0),
                         .position = {row["x"].number(), row["y"].number(), row["z"].number()},
                         .yaw = row["yaw"].number()};
        // A missing team id equals neither constant, so such a row lands in the general list, as
        // does one with any other team number.
        if (point.teamId == TeamManager::Blue) {
            bluePos.push_back(std::move(point));
        } else if (point.teamId == TeamManager::Red) {
            redPos.push_back(std::move(point));
        } else {
            respawns.push_back(std::move(point));
        }
    }
    // The free-for-all places every player on a general point and has no other place for him.
    if (isPersonal(gameType) && respawns.empty())
        rows.fail("needs a point whose teamId is neither 1 nor 2: the free-for-all places players only there");
}

void RespawnConfig::initRandomSeed(GameMatch& match, std::optional<int> teamId) {
    initRandomSeed(match.randomUtil, teamId);
}

void RespawnConfig::initRandomSeed(RandomUtil& randomUtil, std::optional<int> teamId) {
    randomUtil.setRandomSeed();
    const std::vector<SpawnPoint>& points = listOf(teamId);
    // An empty list gets no stream; `randomRespawn` returns before drawing in the same case.
    if (points.empty()) return;
    // Positions 1 to n as weights: every position alike.
    std::vector<double> entries;
    for (std::size_t position = 1; position <= points.size(); ++position)
        entries.push_back(static_cast<double>(position));
    randomUtil.initRandomSeed(streamOf(teamId), std::move(entries));
}

std::optional<SpawnPoint> RespawnConfig::randomRespawn(GameMatch& match, std::optional<int> teamId) const {
    return randomRespawn(match.randomUtil, teamId);
}

std::optional<SpawnPoint> RespawnConfig::randomRespawn(RandomUtil& randomUtil, std::optional<int> teamId) const {
    const std::vector<SpawnPoint>& points = listOf(teamId);
    if (points.empty()) return {};
    const std::optional<int> drawn = randomUtil.get(streamOf(teamId));
    // The draw is a position counted from 1: of three points, 3 picks `points[2]`. No draw, or one
    // outside 1 to 3, falls back to the first point. The test for above 0 has to precede the cast,
    // which would turn a negative number into a huge one.
    if (drawn && *drawn > 0 && static_cast<std::size_t>(*drawn) <= points.size())
        return points[static_cast<std::size_t>(*drawn) - 1];
    return points.front();
}

std::vector<SpawnPoint> RespawnConfig::getRespawnByArea(double areaId) const {
    std::vector<SpawnPoint> inArea;
    for (const SpawnPoint& point : respawns) {
        // Points without an area carry 0, so asking for zone 0 returns them. Points of the two
        // teams are not searched.
        if (point.areaId == areaId) inArea.push_back(point);
    }
    return inArea;
}

std::optional<SpawnPoint> RespawnConfig::ChickenRandomRespawn(GameMatch& match, double areaId) const {
    return ChickenRandomRespawn(match.random, areaId);
}

std::optional<SpawnPoint> RespawnConfig::ChickenRandomRespawn(Random& random, double areaId) const {
    const std::vector<SpawnPoint> inArea = getRespawnByArea(areaId);
    // The fallback may lie outside the zone asked for; a caller gets none only if the general list
    // is empty too.
    if (inArea.empty()) return respawns.empty() ? std::nullopt : std::optional{respawns.front()};
    return inArea[random.index(inArea.size())];
}

const std::vector<SpawnPoint>& RespawnConfig::listOf(std::optional<int> teamId) const {
    if (!teamId) return respawns;
    // Any team id other than Blue's reads Red's list.
    return *teamId == TeamManager::Blue ? bluePos : redPos;
}

std::string RespawnConfig::streamOf(std::optional<int> teamId) const {
    // Setup and draw both take the name from here, which keeps them on the same stream. Team 2
    // gets the game type followed by "2".
    return teamId ? gameType + std::to_string(*teamId) : gameType;
}

} // namespace gamelayer::g1043
