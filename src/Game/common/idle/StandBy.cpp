/*
 * Counts the seconds a player stays on one spot and sends him off when told to. Moves reset the
 * count and ticks raise it; `tick` only reports the step, and the caller acts on it.
 */
#include "Game/common/idle/StandBy.h"

#include "engine_server/Room.h"
#include "engine_server/listener/BaseListener.h"
#include "engine_server/messages/IMessages.h"
#include "engine_server/player/BasePlayer.h"
#include "host/server/HostApi.h"

namespace gamelayer::common {

void StandBy::onMove(const Vector3& position) {
    std::string hash = VectorUtil::hashVector3(position);
    // A repeated report of the same position must not restart the count.
    if (hash == moveHash) return;
    moveHash = std::move(hash);
    standByTime = 0;
}

StandBy::Step StandBy::tick(int limit) {
    ++standByTime;
    // With a limit of 60 and a warning 10 before it, tick 50 warns once, and tick 60 and later
    // ones kick.
    if (standByTime >= limit) return Step::Kick;
    return standByTime == limit - warnBefore ? Step::Warn : Step::None;
}

void sendOffIdle(Room& room, BasePlayer& player) {
    // The logout drops the player's handles; his connection is kept for the game over.
    const Rakssid rakssid = player.rakssid;
    room.baseListener().onPlayerLogout(rakssid);
    room.host().match().sendGameover(rakssid, IMessages::msgGameOver, GameOverCode::GameOver);
}

} // namespace gamelayer::common
