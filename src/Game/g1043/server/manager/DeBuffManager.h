#pragma once

#include "Game/g1043/server/Define.h"

namespace gamelayer::g1043 {

class GameMatch;

/// The live de-buffs, at most one per hit player and property row, ticked once a second.
class DeBuffManager {
public:
    explicit DeBuffManager(GameMatch& gameMatch) : match(gameMatch) {}

    void onTick(Ticks tick);

private:
    GameMatch& match;
};

} // namespace gamelayer::g1043
