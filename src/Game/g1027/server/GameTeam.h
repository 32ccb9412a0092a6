#pragma once

#include "Game/common/team/GameTeam.h"
#include "Game/g1027/server/GameConfig.h"

namespace gamelayer::g1027 {

/// A team of the match, made when its first player joins: its row of "teams.csv" and the members still in play.
class GameTeam : public common::GameTeam {
public:
    explicit GameTeam(const TeamRow& teamRow);

    const TeamRow& row;
    /// Set by the end test for the winning team.
    bool isWin = false;

    Vector3 getTeleportPos() const { return row.initPos; }
    /// A whole block of the respawn box.
    Vector3 getRespawnPos(Random& random) const { return row.respawn.randomPoint(random); }
};

} // namespace gamelayer::g1027
