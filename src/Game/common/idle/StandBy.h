#pragma once

#include <string>

#include "Game/common/Server.h"
#include "engine_base/util/VectorUtil.h"
#include "engine_server/player/BasePlayer.h"

namespace gamelayer::common {

/// How long a player has stood on one spot. Only a change of position counts as activity: turning on the spot does
/// not, and neither does a move that the match refuses but the host reports.
class StandBy {
public:
    enum class Step {
        None,
        /// `warnBefore` seconds are left of the limit.
        Warn,
        /// The limit is reached: the player is to be sent off.
        Kick,
    };

    /// `warnBefore` seconds before the limit a player is warned.
    explicit StandBy(int warnBeforeSeconds) : warnBefore(warnBeforeSeconds) {}

    /// A position whose text differs from the last one restarts the count.
    void onMove(const Vector3& position);
    /// One second more, against a limit of that many seconds. A limit of `warnBefore` or less kicks unwarned.
    Step tick(int limit);

    /// The three coordinates of the last position, as texts joined by ":".
    std::string moveHash;
    /// Seconds since the last change of position.
    int standByTime = 0;

private:
    int warnBefore;
};

/// Sends an idle player off, from inside his own tick if need be: the framework's logout for his connection (he
/// leaves the registry, the mode's logout runs and he is saved), then the game over for that connection.
void sendOffIdle(Room& room, BasePlayer& player);

} // namespace gamelayer::common
