/*
 * Leads a match from the wait for players to the start of play with three timers. The end of the
 * wait starts the time without movement, whose end starts the preparation, and the end of that
 * calls the mode's startMatch rule.
 */
#include "Game/common/survival/Opening.h"

#include "engine_server/Room.h"
#include "engine_server/messages/IMessages.h"
#include "engine_server/messages/MsgSender.h"
#include "engine_server/player/PlayerManager.h"
#include "host/server/HostApi.h"

namespace gamelayer::common {

using namespace IMessages;

// The tasks read rules and prepareTime, not the parameters they came from: openingRules has been
// moved from by then. Both members must stay declared before the tasks, since members are built in
// that order.
Opening::Opening(Room& matchRoom, Phase& matchStatus, const Field& config, Rules openingRules)
    : room(matchRoom),
      rules(std::move(openingRules)),
      prepareTime(config["prepareTime"].seconds()),
      waitingPlayerTask(room, matchStatus,
                        {.phase = SurvivalStatus::WaitingPlayer,
                         .seconds = config["waitingPlayerTime"].seconds(),
                         .givesEarlyNotice = rules.givesEarlyNotice,
                         .onEnd = [this] { endWaiting(); }}),
      disableMoveTask(room, matchStatus,
                      {.phase = SurvivalStatus::DisableMove,
                       .seconds = config["disableMoveTime"].seconds(),
                       .message = msgGameStartTimeHint,
                       .onEnd = [this] { prepareMatch(); }}),
      gamePrepareTask(room, matchStatus,
                      {.phase = SurvivalStatus::Prepare,
                       .seconds = prepareTime,
                       .message = msgPvpEnableAfter,
                       .onEnd = rules.startMatch}) {}

void Opening::endWaiting() {
    disableMoveTask.start();
    room.host().match().sendStartGame(room.playerManager().getPlayerCount());
    rules.announceStart();
}

void Opening::prepareMatch() {
    // Set before onPrepare, so the hook already finds movement allowed. allowMove gives out a
    // reference to this flag, so its holders see the change.
    canMove = true;
    // Calling an empty std::function throws, hence the test. announceStart is called without one
    // and must be set.
    if (rules.onPrepare) rules.onPrepare();
    room.msgSender().sendMsg(msgReadyHint(prepareTime));
    gamePrepareTask.start();
}

} // namespace gamelayer::common
