/*
 * Takes a random start place and a random final place when the player is built, and gives both
 * back together in releasePlaces.
 */
#include "Game/common/survival/Finalist.h"

#include "engine_server/Room.h"

namespace gamelayer::common {

Finalist::Finalist(Room& playerRoom, const host::ClientPeerPtr& peer, Places<Vector3>& startPlaces,
                   Places<Vector3>& finalPlaces)
    : Survivor(playerRoom, peer), initPos(startPlaces.take(room.random())), ffPos(finalPlaces.take(room.random())) {}

void Finalist::releasePlaces() const {
    initPos.release();
    ffPos.release();
}

} // namespace gamelayer::common
