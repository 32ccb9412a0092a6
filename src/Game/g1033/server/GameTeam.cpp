/*
 * Counts a team's kills and ends the play once they reach the configured number; initTeams builds
 * the teams from their config rows.
 */
#include "Game/g1033/server/GameTeam.h"

#include <algorithm>

#include "Game/g1033/server/GameMatch.h"
#include "engine_base/TextFormat.h"

namespace gamelayer::g1033 {

GameTeam::GameTeam(GameMatch& gameMatch, const Field& row)
    : id(row["id"].integer()),
      name(row["name"].text()),
      pos(row["x"].number(), row["y"].number(), row["z"].number()),
      color(row["color"].text()),
      match(gameMatch) {}

std::string GameTeam::getKillMsgColor() const {
    return isWin() ? std::string{TextFormat::colorRed} : std::string{TextFormat::colorWrite};
}

void GameTeam::onKill() {
    ++kills;
    // The bars go out first, so they show the winning kill before the play ends.
    match.manager.updateTeamKills();
    if (isWin()) match.doRunningEnd();
}

bool GameTeam::isWin() const {
    return kills >= match.config.winKill;
}

void initTeams(GameMatch& match, const Field& rows, std::vector<std::unique_ptr<GameTeam>>& teams) {
    for (const Field& row : rows.entries()) teams.push_back(std::make_unique<GameTeam>(match, row));
    // getTeam looks teams up by position, so rows with ids 2 and 1 must be put in ascending order.
    std::ranges::stable_sort(teams, {}, &GameTeam::id);
}

} // namespace gamelayer::g1033
