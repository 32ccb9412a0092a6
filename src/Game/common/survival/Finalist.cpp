#include "Game/common/survival/Finalist.h"

#include "engine_server/Room.h"

namespace gamelayer::common {

Finalist::Finalist(Room& playerRoom, const host::ClientPeerPtr& peer, FightPlaces& matchPlaces)
    : Survivor(playerRoom, peer),
      places(matchPlaces),
      initPos(places.initPos.take(room.random())),
      ffPos(places.ffPos.take(room.random())) {}

void Finalist::releasePlaces() {
    places.initPos.release(initPos);
    places.ffPos.release(ffPos);
}

} // namespace gamelayer::common
