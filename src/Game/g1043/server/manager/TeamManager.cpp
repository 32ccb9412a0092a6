/*
 * Builds the teams from the configured rows and answers from their kills and head counts who wins,
 * whether it is a tie and where a new player goes. InitTeams must run first: the comparisons fetch
 * both teams with at(), which throws for a missing id.
 */
#include "Game/g1043/server/manager/TeamManager.h"

#include "Game/g1043/server/GameMatch.h"

namespace gamelayer::g1043 {

// Building again sets kills and counts back to 0 and invalidates pointers obtained from team().
void TeamManager::InitTeams() {
    Teams.clear();
    for (const TeamRow& row : match.config.teams.getTeams()) Teams.emplace(row.teamId, GameTeam{row});
}

GameTeam* TeamManager::team(int teamId) {
    const auto found = Teams.find(teamId);
    return found == Teams.end() ? nullptr : &found->second;
}

const GameTeam* TeamManager::team(int teamId) const {
    const auto found = Teams.find(teamId);
    return found == Teams.end() ? nullptr : &found->second;
}

bool TeamManager::isTie() const {
    // A side without players rules out a tie even at 0 to 0, since getWinTeam then decides by
    // presence.
    if (red().getPlayerNum() <= 0 || blue().getPlayerNum() <= 0) return false;
    return red().kills == blue().kills;
}

int TeamManager::getWinTeam() const {
    // An empty Blue is tested first, so Red is also the answer when both are empty.
    if (blue().getPlayerNum() <= 0) return Red;
    if (red().getPlayerNum() <= 0) return Blue;
    return blue().kills > red().kills ? Blue : Red;
}

int TeamManager::randomTeam() const {
    if (red().getPlayerNum() == blue().getPlayerNum()) return Red;
    return red().getPlayerNum() > blue().getPlayerNum() ? Blue : Red;
}

} // namespace gamelayer::g1043
