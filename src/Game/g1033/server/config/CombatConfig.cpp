/*
 * Reads the tables of kill rewards and respawn points into rows and answers lookups on them. Each
 * init empties its rows and refuses a bad row while reading. The pointers that the lookups return
 * lead into those rows, so they hold only until the next init.
 */
#include "Game/g1033/server/config/CombatConfig.h"

#include <algorithm>

#include "Game/g1033/server/GameTeam.h"
#include "engine_base/Random.h"
#include "engine_base/util/NumberUtil.h"
#include "engine_base/util/StringUtil.h"

namespace gamelayer::g1033 {
namespace {

/// The bucket of a kill count that no row's range holds, and of an empty table; with its streak 0 it is also the row
/// of a streak that its bucket does not pay for.
constexpr double fallbackMin = 0;
constexpr double fallbackMax = 18;
constexpr int fallbackStreak = 0;

// Two rows match if the texts that toText makes of their bounds are equal; the doubles themselves
// are not compared.
std::string rowKey(double min, double max, int kills) {
    return toText(min) + "#" + toText(max) + "#" + std::to_string(kills);
}

} // namespace

void KillRewardConfig::init(const Field& table) {
    rows.clear();
    for (const Field& row : table.entries()) {
        const Field range = row["killRange"];
        const std::vector<std::string> bounds = StringUtil::split(range.text(), "#");
        const auto min = bounds.size() == 2 ? toNumber(bounds[0]) : std::nullopt;
        const auto max = bounds.size() == 2 ? toNumber(bounds[1]) : std::nullopt;
        // A range that does not split into two parts leaves both bounds empty and fails here too.
        // The next line dereferences both, which relies on fail not returning.
        if (!min || !max) range.fail("expected two numbers joined by \"#\"");
        if (*min >= *max) range.fail("the lower bound must be below the upper one");
        KillRewardRow read{.id = row["id"].integer(),
                           .min = *min,
                           .max = *max,
                           .kills = row["kills"].count(),
                           .baseMoney = row["baseMoney"].number(),
                           .killMoney = row["killMoney"].number(),
                           .dieMoney = row["dieMoney"].number()};
        // The search runs before the row is added, so it meets the earlier rows alone. Ranges that
        // merely overlap pass; the same range with the same streak does not.
        if (find(read.min, read.max, read.kills)) row["kills"].fail("this range already pays for this streak");
        rows.push_back(read);
    }
}

const KillRewardRow* KillRewardConfig::find(double min, double max, int kills) const {
    const std::string key = rowKey(min, max, kills);
    const auto found = std::ranges::find_if(
        rows, [&](const KillRewardRow& row) { return rowKey(row.min, row.max, row.kills) == key; });
    return found == rows.end() ? nullptr : &*found;
}

const KillRewardRow* KillRewardConfig::getReward(int kills, int killCount) const {
    // Ranges may overlap: the first in file order holds the count.
    double min = fallbackMin;
    double max = fallbackMax;
    // With ranges 0#18 and 18#40, a count of 17 lands in the first and 18 in the second. If no
    // range holds the count, min and max keep the fallback values.
    const auto bucket = std::ranges::find_if(
        rows, [&](const KillRewardRow& row) { return row.min <= killCount && killCount < row.max; });
    if (bucket != rows.end()) {
        min = bucket->min;
        max = bucket->max;
    }
    if (const KillRewardRow* row = find(min, max, kills)) return row;
    // A streak of 5 that 18#40 does not list gets the row of 0#18 with streak 0, not a row of
    // 18#40. If that row is missing too, the result is null.
    return find(fallbackMin, fallbackMax, fallbackStreak);
}

void RespawnConfig::init(const Field& table, const std::vector<std::unique_ptr<GameTeam>>& teams) {
    rows.clear();
    for (const Field& row : table.entries()) {
        const Field team = row["teamId"];
        RespawnRow read{.id = row.key(),
                        .teamId = team.integer(),
                        .waitTime = row["waitTime"].seconds(),
                        .invincibleTime = row["invincibleTime"].seconds(),
                        .position = VectorUtil::newVector3i(row["x"].number(), row["y"].number(), row["z"].number())};
        // The teams have to be loaded before this runs: with an empty list the first row would
        // already fail.
        if (std::ranges::none_of(teams, [&](const auto& known) { return known->id == read.teamId; }))
            team.fail("names no team of \"Team.csv\"");
        rows.push_back(std::move(read));
    }
    // A death of a member would find no place to be reborn.
    for (const auto& team : teams) {
        if (std::ranges::none_of(rows, [&](const RespawnRow& row) { return row.teamId == team->id; }))
            table.fail("team " + std::to_string(team->id) + " has no respawn row");
    }
}

const RespawnRow* RespawnConfig::randomRespawn(int teamId, Random& random) const {
    std::vector<const RespawnRow*> ofTeam;
    for (const RespawnRow& row : rows) {
        if (row.teamId == teamId) ofTeam.push_back(&row);
    }
    if (ofTeam.empty()) return nullptr;
    return random.pick(ofTeam);
}

} // namespace gamelayer::g1033
