/*
 * Turns the configuration of a snowball map into lookup tables for teams, survival scores and
 * snowball counts. SnowballConfig::read builds them together, handing each table its own part of
 * the fields. Afterwards the getters only look up, and each has a set answer for a key that its
 * table lacks.
 */
#include "Game/common/snowball/SnowballConfig.h"

#include "engine_base/LogUtil.h"
#include "engine_base/TextFormat.h"

namespace gamelayer::common {
namespace {

constexpr int firstTeam = 1;

TeamRecord readTeam(const Field& team, const LogUtil& log) {
    const int id = team["id"].integer();
    const Field produce = team["produce"];
    // A team without producers is logged but still valid: it gets an empty list.
    if (!produce.exists()) log.hostLog("ProduceConfig is nil");
    return {
        {.id = id,
         .name = team["name"].text(),
         .color = id == firstTeam ? TextFormat::colorRed : TextFormat::colorBlue},
        team["initPos"].vector3(),
        Area{team["area"].nonEmptyList(&Field::vector3)},
        produce.exists() ? produce.list(ProduceConfig::read) : std::vector<ProduceConfig>{},
    };
}

} // namespace

TeamConfig::TeamConfig(const Field& list, const LogUtil& log) {
    for (const Field& entry : list.items()) {
        const TeamRecord team = readTeam(entry, log);
        // Of two entries with the same id, the later one replaces the earlier.
        teams.insert_or_assign(team.id, team);
    }
    // getTeam falls back on team 1 with at(), which would throw for an unknown id if that team
    // were missing.
    if (!teams.contains(firstTeam)) list.fail("expected a team with the id 1, found none");
}

const TeamRecord& TeamConfig::getTeam(int id) const {
    return teams.at(teams.contains(id) ? id : firstTeam);
}

SurvivalScores::SurvivalScores(const Field& scoresByDeaths, const Field& bonusForAWin)
    : winScore(bonusForAWin.integerOr(0)) {
    for (const Field& entry : scoresByDeaths.entries()) scores[entry.key()] = entry.integer();
}

std::optional<int> SurvivalScores::getScore(int deaths, bool win) const {
    auto found = scores.find(std::to_string(deaths));
    // With entries "0" to "7", 9 deaths get the value of "7". 0 deaths never do, so a missing "0"
    // gives none.
    if (found == scores.end() && deaths > 0) found = scores.find("7");
    if (found == scores.end()) return std::nullopt;
    return found->second + (win ? winScore : 0);
}

SnowballSpeed::SnowballSpeed(const Field& snowballSpeed) {
    for (std::size_t spp = 0; spp < speed.size(); ++spp) {
        for (const Field& step : snowballSpeed["spp" + std::to_string(spp)].items())
            speed[spp][step[0].number()] = step[1].count();
    }
}

int SnowballSpeed::getSnowballCount(std::size_t spp, Ticks seconds) const {
    const Staircase& steps = speed[spp < speed.size() ? spp : 0];
    // The step before the first one later than the seconds is in force. With steps 0:1, 60:2 and
    // 120:3, seconds 60 and 119 both give 2.
    const auto notYetReached = steps.upper_bound(static_cast<double>(seconds));
    return notYetReached == steps.begin() ? 1 : std::prev(notYetReached)->second;
}

SnowballConfig SnowballConfig::read(const Field& config, const LogUtil& log) {
    return {
        .times = PhaseTimes::read(config),
        .enableBreak = config["enableBreak"].booleanOr(false),
        .teams = TeamConfig(config["teams"], log),
        .scores = SurvivalScores(config["scores"], config["winScore"]),
        .snowballSpeed = SnowballSpeed(config["snowballSpeed"]),
    };
}

} // namespace gamelayer::common
