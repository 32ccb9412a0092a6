#pragma once

#include "Game/common/team/TeamMember.h"
#include "Game/common/team/Teams.h"
#include "Game/g1003/server/Define.h"

namespace gamelayer::g1003 {

class GamePlayer final : public TeamMember<Finalist> {
public:
    GamePlayer(Room& playerRoom, const host::ClientPeerPtr& peer, FightPlaces& matchPlaces, Teams& teams)
        : TeamMember(playerRoom, peer, matchPlaces) {
        joinTeam(teams.get(TeamConfig::getTeam(dynamicAttr.team)));
    }

    void init() override {
        initStaticAttr();
        teleInitPos();
        enterMatch();
    }
};

} // namespace gamelayer::g1003
