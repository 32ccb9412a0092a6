/*
 * Holds the beginning and the end that matches share, around the phases that a derived class
 * enters. A login starts the wait, and enter notes which task is running, so that endMatch can
 * stop it in whatever phase the end comes. Then the mode settles and the closing countdown starts.
 */
#include "Game/common/phase/MatchPhases.h"

#include "engine_server/ReportManager.h"
#include "engine_server/Room.h"
#include "engine_server/messages/IMessages.h"
#include "engine_server/messages/MsgSender.h"

namespace gamelayer::common {

PhaseTimes PhaseTimes::read(const Field& config) {
    return {
        .waitingPlayerTime = config["waitingPlayerTime"].seconds(),
        .prepareTime = config["prepareTime"].seconds(),
        .gameTime = config["gameTime"].seconds(),
        .gameOverTime = config["gameOverTime"].seconds(),
    };
}

MatchPhases::MatchPhases(Room& matchRoom, MatchRules matchRules, Frame frame)
    : room(matchRoom),
      rules(std::move(matchRules)),
      waitingPlayerTask(room, curStatus,
                        {.phase = WaitingPlayer,
                         .seconds = rules.times.waitingPlayerTime,
                         .givesEarlyNotice = rules.givesEarlyNotice,
                         .onEnd = std::move(frame.endWaiting)}),
      gameOverTask(room, curStatus, frame.gameOver, rules.times.gameOverTime, rules.cleanPlayer) {}

LoginAnswer MatchPhases::welcome(const PlayerPtr& player) {
    room.reportManager().reportUserEnter(player->userId);
    waitingPlayerTask.start();
    return {.player = player};
}

void MatchPhases::enter(PhaseTask& task) {
    // Noted before the start, so that an end brought on by the start itself stops this task and
    // not the one before.
    running = &task;
    task.start();
}

void MatchPhases::endForTooFew() {
    room.msgSender().sendMsg(IMessages::msgGameOverByLittle());
    endMatch();
}

void MatchPhases::ifGameOver() {
    // The flags are tested first, so isDecided is asked only during a match under way.
    if (hasStarted && !hasEnded && rules.isDecided()) endMatch();
}

void MatchPhases::endMatch() {
    // Set before the mode settles, so that an ifGameOver called from rules.endMatch does not end
    // the match again.
    hasEnded = true;
    running->pureStop();
    rules.endMatch();
    gameOverTask.start();
}

} // namespace gamelayer::common
