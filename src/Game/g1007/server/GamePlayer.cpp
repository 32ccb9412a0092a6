/*
 * Gives each player a waiting place and an arena place for his whole stay and moves him between
 * them. Both are drawn at construction, init puts him at the first, and enterArena takes him to
 * the second with his bow and arrow.
 */
#include "Game/g1007/server/GamePlayer.h"

#include "Game/common/match/SurvivalScoring.h"
#include "engine_base/define/ItemID.h"
#include "engine_server/Room.h"

namespace gamelayer::g1007 {

using common::ArenaPlayer;
using common::Places;
namespace SurvivalScoring = common::SurvivalScoring;

GamePlayer::GamePlayer(Room& playerRoom, const host::ClientPeerPtr& peer, Places<Vector3>& waitingPlaces,
                       Places<Vector3>& arenaPlaces)
    : ArenaPlayer(playerRoom, peer),
      waitingPlace(waitingPlaces.take(room.random())),
      arenaPlace(arenaPlaces.take(room.random())) {}

void GamePlayer::init() {
    initStaticAttr(0);
    teleportPos(*waitingPlace);
    SurvivalScoring::enrol(*this);
}

void GamePlayer::enterArena() {
    constexpr int bowEnchantment = 51;
    teleportPos(*arenaPlace);
    addEnchantmentItem(ItemID::BOW, 1, 0, bowEnchantment, 1);
    addItem(ItemID::ARROW, 1);
}

// Run at logout, so that a later player can be given these places.
void GamePlayer::releasePlaces() const {
    waitingPlace.release();
    arenaPlace.release();
}

} // namespace gamelayer::g1007
