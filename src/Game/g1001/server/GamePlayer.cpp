/*
 * Ties a player's stay to two places: one from the start pool and one from the final fight's pool
 * are drawn at random when he is built, and both go back when he logs out.
 */
#include "Game/g1001/server/GamePlayer.h"

#include "Game/common/match/KillScoring.h"
#include "engine_server/ReportManager.h"
#include "engine_server/Room.h"

namespace gamelayer::g1001 {

GamePlayer::GamePlayer(Room& playerRoom, const host::ClientPeerPtr& peer, Places<Vector3>& startPlaces,
                       Places<Vector3>& finalFightPlaces)
    : Survivor(playerRoom, peer),
      starts(startPlaces),
      finals(finalFightPlaces),
      initPos(starts.take(room.random())),
      ffPos(finals.take(room.random())) {}

void GamePlayer::init() {
    initStaticAttr(0);
    teleInitPos();
    KillScoring::enrol(*this);
    room.reportManager().reportUserEnter(userId);
}

void GamePlayer::onLogout() {
    starts.release(initPos);
    finals.release(ffPos);
}

} // namespace gamelayer::g1001
