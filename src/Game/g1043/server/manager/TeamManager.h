#pragma once

#include <map>

#include "Game/g1043/server/Define.h"
#include "Game/g1043/server/manager/GameTeam.h"

namespace gamelayer::g1043 {

class GameMatch;

/// The two teams of the team fight.
class TeamManager {
public:
    static constexpr int Blue = 1;
    static constexpr int Red = 2;

    explicit TeamManager(GameMatch& gameMatch) : match(gameMatch) {}

    /// By team id; Blue and Red are there once the teams are built.
    std::map<int, GameTeam> Teams;

    /// One team for every row of the team table.
    void InitTeams();
    /// None for an id that names no team.
    GameTeam* team(int teamId);
    const GameTeam* team(int teamId) const;

    /// Equal kills with both teams manned.
    bool isTie() const;
    /// The team left alone, else the one with more kills; Red on equal kills.
    int getWinTeam() const;
    /// The team of a new player: Red on equal numbers, else the smaller one.
    int randomTeam() const;

private:
    const GameTeam& blue() const { return Teams.at(Blue); }
    const GameTeam& red() const { return Teams.at(Red); }

    GameMatch& match;
};

} // namespace gamelayer::g1043
