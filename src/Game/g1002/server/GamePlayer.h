/*
 * Declares the player, who starts in a cage and respawns on the ground below it.
 */
#pragma once

#include "Game/common/match/Places.h"
#include "Game/common/survival/Survivor.h"
#include "Game/g1002/server/GameConfig.h"

namespace gamelayer::g1002 {

/// He holds a spawn point until `releasePlaces`.
class GamePlayer final : public common::Survivor {
public:
    GamePlayer(Room& playerRoom, const host::ClientPeerPtr& peer, common::Places<SpawnPoint>& spawnPoints);

    void init() override;
    void openCage();
    void returnToIsland();
    void releasePlaces() const { initPos.release(); }

private:
    // Taken once and never replaced, so the cage and the respawn place belong to the same point.
    const common::Places<SpawnPoint>::Held initPos;
};

} // namespace gamelayer::g1002
