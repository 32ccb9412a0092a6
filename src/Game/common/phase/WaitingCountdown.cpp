/*
 * Decides second by second whether a match may start. While players are too few, `tooFew` keeps
 * the countdown ready to be announced afresh; once they suffice, the first tick fixes the starting
 * time and later ticks measure from it. `tick` has to be called every second, since the host's
 * notice depends on meeting one exact value.
 */
#include "Game/common/phase/WaitingCountdown.h"

#include "Game/common/phase/Countdown.h"
#include "engine_server/messages/IMessages.h"
#include "engine_server/messages/MsgSender.h"
#include "engine_server/player/PlayerManager.h"
#include "host/server/HostApi.h"
#include "host/server/MatchApi.h"

namespace gamelayer::common {
namespace {

constexpr int prestartSeconds = 12;
constexpr host::Ticks waitMessageEvery = 30;

} // namespace

bool WaitingCountdown::tick(host::Ticks curTick, int startPlayers, int waitingTime) {
    PlayerManager& registry = room.playerManager();
    if (!registry.isPlayerEnough(startPlayers)) {
        tooFew(curTick, startPlayers);
        return false;
    }
    if (isFirstReady) {
        room.msgSender().sendMsg(IMessages::msgCanStartGame());
        room.msgSender().sendMsg(IMessages::msgGameStartTimeHint(waitingTime));
        gameWaitTick = curTick;
        isFirstReady = false;
    }
    // The comparison is strict: with `gameWaitTick` 100 and `waitingTime` 30, tick 130 has 0
    // seconds left and still gives false, and tick 131 starts the match.
    if (curTick - gameWaitTick > waitingTime) return true;
    if (options.startsOnFullRoom && registry.isPlayerFull()) return true;
    const int seconds = waitingTime - static_cast<int>(curTick - gameWaitTick);
    if (seconds == prestartSeconds) {
        prestartPlayerCount = registry.getPlayerCount();
        room.host().match().sendStartGame(prestartPlayerCount);
    }
    if (seconds > 0 && seconds <= options.tipSeconds)
        countAloud(room, seconds, IMessages::msgGameStartTimeHint(seconds));
    return false;
}

void WaitingCountdown::tooFew(host::Ticks curTick, int startPlayers) {
    PlayerManager& registry = room.playerManager();
    if (curTick % waitMessageEvery == 0) {
        room.msgSender().sendMsg(IMessages::msgWaitPlayer());
        room.msgSender().sendMsg(IMessages::msgGamePlayerNum(registry.getPlayerCount(), startPlayers));
    }
    isFirstReady = true;
    // A count other than 0 means the host has been given a notice. Zeroing it makes the reset go
    // out once, not on each further tick with too few players.
    if (prestartPlayerCount != 0) {
        prestartPlayerCount = 0;
        room.host().match().sendResetGame(registry.getPlayerCount());
    }
}

} // namespace gamelayer::common
