#pragma once

#include "Game/g1043/server/Define.h"

namespace gamelayer::g1043 {

class GameMatch;
class GamePlayer;

/// The hit points of placed and damaged blocks, and who changed what.
class BlockManager {
public:
    explicit BlockManager(GameMatch& gameMatch) : match(gameMatch) {}

    /// Restores what the player placed or first damaged.
    void clearPlayerBlock(const GamePlayer& player);

private:
    GameMatch& match;
};

} // namespace gamelayer::g1043
