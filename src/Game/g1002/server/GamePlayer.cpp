/*
 * Takes a spawn point at random when the player is built and puts him in its cage in `init`. Later
 * `openCage` clears the blocks around that point, and `returnToIsland` sets him on the ground
 * below it.
 */
#include "Game/g1002/server/GamePlayer.h"

#include "Game/common/match/KillScoring.h"
#include "engine_server/Room.h"
#include "engine_server/world/EngineWorld.h"

namespace gamelayer::g1002 {

using common::KillScoring;
using common::Places;
using common::Survivor;

GamePlayer::GamePlayer(Room& playerRoom, const host::ClientPeerPtr& peer, Places<SpawnPoint>& spawnPoints)
    : Survivor(playerRoom, peer), initPos(spawnPoints.take(room.random())) {}

void GamePlayer::init() {
    initStaticAttr(0);
    teleportPos(initPos->cage);
    KillScoring::enrol(*this);
}

// Clears 3 x 5 x 3 = 45 blocks around the point: {30, 80, 0} clears x 29 to 31, y 78 to 82 and z
// -1 to 1.
void GamePlayer::openCage() {
    for (int x = -1; x <= 1; ++x) {
        for (int y = -2; y <= 2; ++y) {
            for (int z = -1; z <= 1; ++z) {
                // Truncated, not floored; the cages of existing maps stand accordingly.
                room.engineWorld().setBlockToAir(VectorUtil::add3i(initPos->cage, Vector3i{x, y, z}));
            }
        }
    }
}

void GamePlayer::returnToIsland() {
    returnToPlay();
    teleportPos({initPos->cage.x, initPos->g, initPos->cage.z});
}

} // namespace gamelayer::g1002
