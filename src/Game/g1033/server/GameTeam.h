#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine_base/util/VectorUtil.h"
#include "engine_base/value/Field.h"

namespace gamelayer::g1033 {

class GameMatch;

/// One of the two teams, of "Team.csv".
class GameTeam {
public:
    GameTeam(GameMatch& match, const Field& row);

    int id = 0;
    std::string name = "Red";
    /// The team's spawn position.
    Vector3 pos;
    /// The colour mark before its name.
    std::string color;
    /// Players on the team now.
    int curPlayers = 0;
    /// Kills by its players in this match.
    int kills = 0;

    /// Red once the team has reached the winning kills, else white: the colour of a member's kill line.
    std::string getKillMsgColor() const;
    void addPlayer() { ++curPlayers; }
    std::string getDisplayName() const { return color + name; }
    void onPlayerQuit() { --curPlayers; }
    /// Nobody is on the team.
    bool isDeath() const { return curPlayers <= 0; }
    /// Counts a kill by a member, shows the kill bars, and ends the play at once when the team has won.
    void onKill();
    bool isWin() const;

private:
    GameMatch& match;
};

/// The teams of "Team.csv", by ascending id.
void initTeams(GameMatch& match, const Field& rows, std::vector<std::unique_ptr<GameTeam>>& teams);

} // namespace gamelayer::g1033
