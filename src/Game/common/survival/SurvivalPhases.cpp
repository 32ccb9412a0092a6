/*
 * Takes a survival match from the end of the wait through standing still, preparation and game
 * time. The first two timers lead on by themselves, but the preparation ends in the mode's
 * startMatch rule, and the game time begins only when startPlay is called. What follows the game
 * time is handed in as a sequel.
 */
#include "Game/common/survival/SurvivalPhases.h"

#include "engine_server/Room.h"
#include "engine_server/messages/IMessages.h"
#include "engine_server/messages/MsgSender.h"
#include "engine_server/player/PlayerManager.h"
#include "host/server/HostApi.h"

namespace gamelayer::common {

using namespace IMessages;

// Without another sequel the match ends with the game time, and no announcement is given for its
// last seconds.
SurvivalPhases::SurvivalPhases(Room& matchRoom, MatchRules matchRules, Rules survivalRules)
    : SurvivalPhases(matchRoom, std::move(matchRules), std::move(survivalRules),
                     {.start = [this] { endMatch(); }, .gameOver = GameOver}) {}

// The times come from the rules member, because matchRules has already been moved into the base
// class.
SurvivalPhases::SurvivalPhases(Room& matchRoom, MatchRules matchRules, Rules survivalRules, Sequel sequel)
    : MatchPhases(matchRoom, std::move(matchRules),
                  {.endWaiting = [this] { endWaiting(); }, .gameOver = sequel.gameOver}),
      announceStart(std::move(survivalRules.announceStart)),
      disableMoveTask(room, curStatus,
                      {.phase = DisableMove,
                       .seconds = survivalRules.disableMoveTime,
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
    announceStart();
}

void SurvivalPhases::beginPreparation() {
    // Movement opens before the players are told that they are ready.
    canMove = true;
    prepareMatch();
    room.msgSender().sendMsg(msgReadyHint(rules.times.prepareTime));
    enter(gamePrepareTask);
}

void SurvivalPhases::endPreparation() {
    countAsStarted();
    // Set before startMatch, which may begin the game time or end the match at once, as
    // SoloSurvival::startMatch does when at most one player is alive.
    canFight = true;
    rules.startMatch();
}

void SurvivalPhases::startPlay(const Message& announcement) {
    room.msgSender().sendMsg(announcement);
    enter(gameTimeTask);
}

} // namespace gamelayer::common
