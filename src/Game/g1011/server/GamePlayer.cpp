/*
 * Gives a player his TNT at the start, bounds where he may walk, and takes him out of his team.
 */
#include "Game/g1011/server/GamePlayer.h"

#include "engine_base/define/BlockID.h"

namespace gamelayer::g1011 {

using common::SnowballPlayer;

void GamePlayer::init() {
    SnowballPlayer::init();
    addItem(BlockID::TNT, 1);
}

bool GamePlayer::mayGoTo(const Vector3& position) const {
    const Vector3 block = VectorUtil::toVector3i(position);
    // Height 62.9 becomes 62, below a part that begins at 63, so the bounds no longer hold him.
    return block.y < home.area.min.y || home.area.inBlockPlaceArea(block);
}

void GamePlayer::dropOut() {
    isLife = false;
    leaveTeam();
}

} // namespace gamelayer::g1011
