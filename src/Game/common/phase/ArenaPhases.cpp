#include "Game/common/phase/ArenaPhases.h"

#include "engine_server/Room.h"
#include "engine_server/messages/MsgSender.h"
#include "engine_server/player/PlayerManager.h"
#include "host/server/HostApi.h"

namespace gamelayer::common {

PhaseTimes PhaseTimes::read(const Field& config) {
    return {
        .waitingPlayerTime = config["waitingPlayerTime"].seconds(),
        .prepareTime = config["prepareTime"].seconds(),
        .gameTime = config["gameTime"].seconds(),
        .gameOverTime = config["gameOverTime"].seconds(),
    };
}

ArenaPhases::ArenaPhases(Room& matchRoom, Rules matchRules)
    : room(matchRoom),
      rules(std::move(matchRules)),
      waitingPlayerTask(room, curStatus,
                        {.phase = WaitingPlayer,
                         .seconds = rules.times.waitingPlayerTime,
                         .givesEarlyNotice = rules.givesEarlyNotice,
                         .onEnd = [this] { endWaiting(); }}),
      gamePrepareTask(room, curStatus,
                      {.phase = Prepare,
                       .seconds = rules.times.prepareTime,
                       .message = rules.prepareMessage,
                       .onEnd = [this] { endPreparation(); }}),
      gameOverTask(room, curStatus, GameOver, rules.times.gameOverTime, rules.cleanPlayer) {}

void ArenaPhases::endWaiting() {
    rules.prepareMatch();
    gamePrepareTask.start();
    room.host().match().sendStartGame(room.playerManager().getPlayerCount());
    room.host().match().sendGameStatus(everyone, GameStatus::Running);
}

void ArenaPhases::endPreparation() {
    hasStarted = true;
    rules.startMatch();
}

void ArenaPhases::startPlay(const Message& announcement) {
    room.msgSender().sendMsg(announcement);
    gameTimeTask.start();
}

void ArenaPhases::endForTooFew() {
    room.msgSender().sendMsg(IMessages::msgGameOverByLittle());
    endMatch();
}

void ArenaPhases::ifGameOver() {
    if (hasStarted && !hasEnded && rules.isDecided()) endMatch();
}

void ArenaPhases::endMatch() {
    hasEnded = true;
    gameTimeTask.pureStop();
    rules.endMatch();
    gameOverTask.start();
}

ArenaPhases::GameTimeTask::GameTimeTask(ArenaPhases& owner)
    : PhaseTask(owner.room, owner.curStatus,
                {.phase = GameTime,
                 .seconds = owner.rules.times.gameTime,
                 .message = IMessages::msgGameEndTimeHint,
                 .onEnd = [&owner] { owner.endMatch(); }}),
      everySecond(owner.rules.everySecond) {}

void ArenaPhases::GameTimeTask::onTick(Ticks ticks) {
    PhaseTask::onTick(ticks);
    everySecond(ticks);
}

} // namespace gamelayer::common
