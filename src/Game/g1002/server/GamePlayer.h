#pragma once

#include "Game/common/match/Places.h"
#include "Game/common/survival/Survivor.h"
#include "Game/g1002/server/Define.h"

namespace gamelayer::g1002 {

struct SpawnPoint {
    /// Inside the cage.
    Vector3 cage;
    /// The height of the ground below it, where he respawns.
    double g = 0;

    static SpawnPoint read(const Field& point) { return {point.vector3(), point["g"].number()}; }
};

/// He holds a spawn point until `releasePlace`.
class GamePlayer final : public Survivor {
public:
    GamePlayer(Room& playerRoom, const host::ClientPeerPtr& peer, Places<SpawnPoint>& matchPoints);

    void init() override;
    void openCage();
    void returnToIsland();
    void releasePlace() { spawnPoints.release(initPos); }

private:
    Places<SpawnPoint>& spawnPoints;
    const std::size_t initPos;
};

} // namespace gamelayer::g1002
