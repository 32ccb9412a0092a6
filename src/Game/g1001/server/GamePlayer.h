#pragma once

#include "Game/common/match/Places.h"
#include "Game/common/respawn/Survivor.h"
#include "Game/g1001/server/Define.h"

namespace gamelayer::g1001 {

class GamePlayer final : public Survivor {
public:
    /// He holds one of each of these places until `onLogout`.
    GamePlayer(Room& playerRoom, const host::ClientPeerPtr& peer, Places<Vector3>& startPlaces,
               Places<Vector3>& finalFightPlaces);

    /// The respawns that he has earned by watching an advert.
    int respawnAdTimes = 0;

    void init() override;
    void teleInitPos() { teleportPos(starts[initPos]); }
    void teleffPos() { teleportPos(finals[ffPos]); }
    void onLogout();

private:
    Places<Vector3>& starts;
    Places<Vector3>& finals;
    const std::size_t initPos;
    const std::size_t ffPos;
};

} // namespace gamelayer::g1001
