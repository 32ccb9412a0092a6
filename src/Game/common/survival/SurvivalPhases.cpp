#include "Game/common/survival/SurvivalPhases.h"

#include "engine_server/Room.h"
#include "engine_server/messages/IMessages.h"
#include "engine_server/messages/MsgSender.h"
#include "engine_server/player/PlayerManager.h"
#include "host/server/HostApi.h"

namespace gamelayer::common {

using namespace IMessages;

SurvivalPhases::SurvivalPhases(Room& matchRoom, Rules matchRules)
    : SurvivalPhases(matchRoom, std::move(matchRules), {.start = [this] { endMatch(); }, .gameOver = GameOver}) {}

SurvivalPhases::SurvivalPhases(Room& matchRoom, Rules matchRules, Sequel sequel)
    : MatchPhases(matchRoom, {.times = matchRules.times,
                              .givesEarlyNotice = matchRules.givesEarlyNotice,
                              .endWaiting = [this] { endWaiting(); },
                              .isDecided = matchRules.isDecided,
                              .endMatch = matchRules.endMatch,
                              .gameOver = sequel.gameOver,
                              .cleanPlayer = matchRules.cleanPlayer}),
      rules(std::move(matchRules)),
      disableMoveTask(room, curStatus,
                      {.phase = DisableMove,
                       .seconds = rules.disableMoveTime,
                       .message = msgGameStartTimeHint,
                       .onEnd = [this] { beginPreparation(); }}),
      gamePrepareTask(room, curStatus,
                      {.phase = Prepare,
                       .seconds = rules.times.prepareTime,
                       .message = msgPvpEnableAfter,
                       .onEnd = [this] { endPreparation(); }}),
      gameTimeTask(room, curStatus,
                   {.phase = GameTime,
                    .seconds = rules.times.gameTime,
                    .message = msgGameEndTimeHint,
                    .lastSecondsMessage = sequel.announcement,
                    .onEnd = std::move(sequel.start)}) {}

void SurvivalPhases::endWaiting() {
    enter(disableMoveTask);
    room.host().match().sendStartGame(room.playerManager().getPlayerCount());
    rules.announceStart();
}

void SurvivalPhases::beginPreparation() {
    canMove = true;
    if (rules.prepareMatch) rules.prepareMatch();
    room.msgSender().sendMsg(msgReadyHint(rules.times.prepareTime));
    enter(gamePrepareTask);
}

void SurvivalPhases::endPreparation() {
    countAsStarted();
    canFight = true;
    rules.startMatch();
}

void SurvivalPhases::startPlay(const Message& announcement) {
    room.msgSender().sendMsg(announcement);
    enter(gameTimeTask);
}

} // namespace gamelayer::common
