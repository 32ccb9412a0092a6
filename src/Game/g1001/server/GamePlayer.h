#pragma once

#include "Game/g1001/server/Define.h"

namespace gamelayer::g1001 {

class GamePlayer final : public Finalist {
public:
    using Finalist::Finalist;

    /// The respawns that he has earned by watching an advert.
    int respawnAdTimes = 0;

    void init() override {
        initStaticAttr(0);
        teleInitPos();
        enterMatch();
    }
};

} // namespace gamelayer::g1001
