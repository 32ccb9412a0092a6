#pragma once

#include <string>

#include "Game/g1043/server/config/TeamConfig.h"

namespace gamelayer::g1043 {

class GamePlayer;

/// A team of the team fight: its kills and the players it counts. Nothing resets them during the room.
class GameTeam {
public:
    explicit GameTeam(const TeamRow& row) : teamId(row.teamId), teamName(row.teamName), nameColor(row.nameColor) {}

    int teamId;
    std::string teamName;
    /// A colour mark.
    std::string nameColor;
    int kills = 0;
    /// Players assigned to it and not yet gone.
    int curPlayerCount = 0;

    void addPlayer(const GamePlayer& /*player*/) { ++curPlayerCount; }
    void subPlayer(const GamePlayer& /*player*/) { --curPlayerCount; }
    void addTeamKill() { ++kills; }
    int getTeamId() const { return teamId; }
    int getPlayerNum() const { return curPlayerCount; }
    /// The colour mark, then the name in square brackets.
    std::string getTeamName() const { return nameColor + "[" + teamName + "]"; }
};

} // namespace gamelayer::g1043
