#pragma once

#include "Game/common/match/ArenaPlayer.h"
#include "Game/common/match/Places.h"
#include "Game/g1007/server/Define.h"

namespace gamelayer::g1007 {

/// His `kills` are the deaths of the whole match, the same for everybody.
class GamePlayer final : public common::ArenaPlayer {
public:
    /// He holds one of each of these places until `releasePlaces`.
    GamePlayer(Room& playerRoom, const host::ClientPeerPtr& peer, common::Places<Vector3>& waitingPlaces,
               common::Places<Vector3>& arenaPlaces);

    void init() override;
    /// Puts him at his place in the arena, with bow and arrow.
    void enterArena();
    void releasePlaces() const;

private:
    const common::Places<Vector3>::Held waitingPlace;
    const common::Places<Vector3>::Held arenaPlace;
};

} // namespace gamelayer::g1007
