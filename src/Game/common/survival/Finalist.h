#pragma once

#include "Game/common/match/Places.h"
#include "Game/common/survival/Survivor.h"

namespace gamelayer::common {

/// A player of a match that ends in a final fight. He holds one place of each kind until `releasePlaces`.
class Finalist : public Survivor {
public:
    Finalist(Room& playerRoom, const host::ClientPeerPtr& peer, Places<Vector3>& startPlaces,
             Places<Vector3>& finalPlaces);

    void teleInitPos() { teleportPos(*initPos); }
    void teleffPos() { teleportPos(*ffPos); }
    void releasePlaces() const;

private:
    const Places<Vector3>::Held initPos;
    const Places<Vector3>::Held ffPos;
};

} // namespace gamelayer::common
