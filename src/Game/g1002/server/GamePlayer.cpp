#include "Game/g1002/server/GamePlayer.h"

#include "engine_server/Room.h"
#include "engine_server/world/EngineWorld.h"

namespace gamelayer::g1002 {

GamePlayer::GamePlayer(Room& playerRoom, const host::ClientPeerPtr& peer, Places<SpawnPoint>& matchPoints)
    : Survivor(playerRoom, peer), spawnPoints(matchPoints), initPos(spawnPoints.take(room.random())) {}

void GamePlayer::init() {
    initStaticAttr(0);
    teleportPos(spawnPoints[initPos].cage);
    enterMatch();
}

void GamePlayer::openCage() {
    for (int x = -1; x <= 1; ++x) {
        for (int y = -2; y <= 2; ++y) {
            for (int z = -1; z <= 1; ++z) {
                // Truncated, not floored; the cages of existing maps stand accordingly.
                room.engineWorld().setBlockToAir(VectorUtil::add3i(spawnPoints[initPos].cage, Vector3i{x, y, z}));
            }
        }
    }
}

void GamePlayer::returnToIsland() {
    const SpawnPoint& point = spawnPoints[initPos];
    returnToPlay();
    teleportPos({point.cage.x, point.g, point.cage.z});
}

} // namespace gamelayer::g1002
