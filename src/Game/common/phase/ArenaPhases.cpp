#include "Game/common/phase/ArenaPhases.h"

#include "engine_server/Room.h"
#include "engine_server/messages/MsgSender.h"
#include "engine_server/player/PlayerManager.h"
#include "host/server/HostApi.h"

namespace gamelayer::common {

ArenaPhases::ArenaPhases(Room& matchRoom, Rules matchRules)
    : MatchPhases(matchRoom, {.times = matchRules.times,
                              .givesEarlyNotice = matchRules.givesEarlyNotice,
                              .endWaiting = [this] { endWaiting(); },
                              .isDecided = matchRules.isDecided,
                              .endMatch = matchRules.endMatch,
                              .gameOver = GameOver,
                              .cleanPlayer = matchRules.cleanPlayer}),
      rules(std::move(matchRules)),
      gamePrepareTask(
          room, curStatus,
          {.phase = Prepare, .seconds = rules.times.prepareTime, .message = rules.prepareMessage, .onEnd = [this] {
               endPreparation();
           }}) {}

void ArenaPhases::endWaiting() {
    rules.prepareMatch();
    enter(gamePrepareTask);
    room.host().match().sendStartGame(room.playerManager().getPlayerCount());
    room.host().match().sendGameStatus(everyone, GameStatus::Running);
}

void ArenaPhases::endPreparation() {
    countAsStarted();
    rules.startMatch();
}

void ArenaPhases::startPlay(const Message& announcement) {
    room.msgSender().sendMsg(announcement);
    enter(gameTimeTask);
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
