/*
 * Reads the team rows, refuses a table with a repeated team or without Blue or Red, and then sets
 * up a spawn draw for each team in the match's respawn configuration. The reading stands apart
 * from that last step because it needs no match.
 */
#include "Game/g1043/server/config/TeamConfig.h"

#include <algorithm>

#include "Game/g1043/server/GameMatch.h"

namespace gamelayer::g1043 {

void TeamConfig::init(GameMatch& match, const Field& rows) {
    read(rows);
    for (const TeamRow& team : teams) match.config.respawns.initRandomSeed(match, team.teamId);
}

void TeamConfig::read(const Field& rows) {
    teams.clear();
    for (const Field& row : rows.entries()) {
        const Field id = row["teamId"];
        TeamRow read{.key = row.key(),
                     .teamId = id.integer(),
                     .nameColor = row["nameColor"].text(),
                     .teamName = row["teamName"].text()};
        if (std::ranges::any_of(teams, [&](const TeamRow& team) { return team.teamId == read.teamId; }))
            id.fail("this team has a row already");
        teams.push_back(std::move(read));
    }
    // Blue and Red are read without a check wherever a team is needed.
    for (const int needed : {TeamManager::Blue, TeamManager::Red}) {
        // The failure is put on the whole table, as there is no row to blame.
        if (std::ranges::none_of(teams, [&](const TeamRow& team) { return team.teamId == needed; }))
            rows.fail("needs a row of team " + std::to_string(needed));
    }
}

} // namespace gamelayer::g1043
