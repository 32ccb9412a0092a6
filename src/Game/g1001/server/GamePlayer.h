#pragma once

#include "Game/common/match/KillScoring.h"
#include "Game/common/survival/Finalist.h"
#include "Game/g1001/server/Define.h"

namespace gamelayer::g1001 {

class GamePlayer final : public common::Finalist {
public:
    using common::Finalist::Finalist;

    /// The respawns that he has earned by watching an advert.
    int respawnAdTimes = 0;

    void init() override {
        initStaticAttr(0);
        teleInitPos();
        common::KillScoring::enrol(*this);
    }
};

} // namespace gamelayer::g1001
