#pragma once

#include "Game/g1043/server/Define.h"

namespace gamelayer::g1043 {

class GameMatch;

/// The two teams of the team fight.
class TeamManager {
public:
    static constexpr int Blue = 1;
    static constexpr int Red = 2;

    explicit TeamManager(GameMatch& gameMatch) : match(gameMatch) {}

    /// One team for every row of the team table.
    void InitTeams();

private:
    GameMatch& match;
};

} // namespace gamelayer::g1043
