/*
 * Ties a player to his team and to two places, one from the start list and one from the final
 * list.
 */
#pragma once

#include "Game/common/match/KillScoring.h"
#include "Game/common/survival/Finalist.h"
#include "Game/common/team/TeamMember.h"
#include "Game/common/team/Teams.h"
#include "Game/g1003/server/TeamConfig.h"

namespace gamelayer::g1003 {

class GamePlayer final : public common::TeamMember<common::Finalist> {
public:
    GamePlayer(Room& playerRoom, const host::ClientPeerPtr& peer, common::Places<Vector3>& startPlaces,
               common::Places<Vector3>& finalPlaces, common::Teams& matchTeams)
        : TeamMember(playerRoom, peer, startPlaces, finalPlaces), teams(matchTeams) {}

    void init() override {
        initStaticAttr();
        // Any id outside 2 to 6 gives team 1, so 0 and 7 both join Red.
        joinTeam(teams.get(TeamConfig::getTeam(dynamicAttr.team)));
        teleInitPos();
        common::KillScoring::enrol(*this);
    }

private:
    // The match owns the teams, and its players must share them for the counts to be right.
    common::Teams& teams;
};

} // namespace gamelayer::g1003
