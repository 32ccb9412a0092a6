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

MatchPhases::MatchPhases(Room& matchRoom, Frame matchFrame)
    : room(matchRoom),
      frame(std::move(matchFrame)),
      waitingPlayerTask(room, curStatus,
                        {.phase = WaitingPlayer,
                         .seconds = frame.times.waitingPlayerTime,
                         .givesEarlyNotice = frame.givesEarlyNotice,
                         .onEnd = frame.endWaiting}),
      gameOverTask(room, curStatus, frame.gameOver, frame.times.gameOverTime, frame.cleanPlayer) {}

LoginAnswer MatchPhases::welcome(const PlayerPtr& player) {
    room.reportManager().reportUserEnter(player->userId);
    waitingPlayerTask.start();
    return {.player = player};
}

void MatchPhases::enter(PhaseTask& task) {
    running = &task;
    task.start();
}

void MatchPhases::endForTooFew() {
    room.msgSender().sendMsg(IMessages::msgGameOverByLittle());
    endMatch();
}

void MatchPhases::ifGameOver() {
    if (hasStarted && !hasEnded && frame.isDecided()) endMatch();
}

void MatchPhases::endMatch() {
    hasEnded = true;
    running->pureStop();
    frame.endMatch();
    gameOverTask.start();
}

} // namespace gamelayer::common
