#pragma once

#include "Game/g1043/server/Define.h"

namespace gamelayer::g1043 {

class GameMatch;
class GamePlayer;
struct PropertyRow;

/// The live de-buffs, at most one per hit player and property row, ticked once a second.
class DeBuffManager {
public:
    explicit DeBuffManager(GameMatch& gameMatch) : match(gameMatch) {}

    /// A hit of a de-buff property: refreshes the target's de-buff of that row, or makes one.
    void createDeBuff(GamePlayer& player, GamePlayer& target, const PropertyRow& config);
    void onTick(Ticks tick);

private:
    GameMatch& match;
};

} // namespace gamelayer::g1043
