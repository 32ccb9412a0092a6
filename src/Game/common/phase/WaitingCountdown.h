#pragma once

#include "Game/common/Server.h"
#include "engine_server/Room.h"
#include "host/server/TimerApi.h"

namespace gamelayer::common {

/// How a mode's wait for players differs.
struct WaitingOptions {
    /// A full room starts at once, whatever is left of the countdown.
    bool startsOnFullRoom = false;
    /// So many last seconds are shown as a tip and counted aloud.
    int tipSeconds = 10;
};

/// The wait for enough players and the countdown that follows it. While too few are there, everybody is told so every
/// half minute; once enough are, the countdown is announced and runs; the host is told of the start twelve seconds
/// before it, and of the reset when too few are left after that notice. A new countdown starts from the full time.
class WaitingCountdown {
public:
    WaitingCountdown(Room& matchRoom, WaitingOptions waitingOptions) : room(matchRoom), options(waitingOptions) {}

    /// One waiting second at `curTick`. Gives true when the match starts now: more than `waitingTime` seconds after
    /// enough players came, or a full room where that starts the match.
    bool tick(host::Ticks curTick, int startPlayers, int waitingTime);

    /// The countdown is still to be announced.
    bool isFirstReady = true;
    /// When enough players came.
    host::Ticks gameWaitTick = 0;
    /// The player count that the host was told twelve seconds before the start; 0 while no such notice is out.
    int prestartPlayerCount = 0;

private:
    void tooFew(host::Ticks curTick, int startPlayers);

    Room& room;
    const WaitingOptions options;
};

} // namespace gamelayer::common
