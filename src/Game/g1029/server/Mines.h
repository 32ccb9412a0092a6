#pragma once

#include "Game/g1029/server/GameConfig.h"

namespace gamelayer::g1029 {

class GameMatch;
class GamePlayer;

/// A box of one block kind that pays for every block of that kind broken in it. The block stays, so a mine never
/// runs dry.
class GameMineResource {
public:
    /// Shows its effect, if it has one, in the middle of its box.
    GameMineResource(GameMatch& match, const MineRow& row);

    bool inArea(const Vector3i& position) const;
    void breakBlock(GamePlayer& player, const Vector3i& position, int blockId) const;

    const MineRow& row;
    Vector3i min;
    Vector3i max;

private:
    GameMatch& match;
};

} // namespace gamelayer::g1029
