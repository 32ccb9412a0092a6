/*
 * Leads a match through preparation and play by a chain of countdowns, where the end of one brings
 * on the next step. Waiting ends in endWaiting and preparation in endPreparation, whose startMatch
 * has to choose between startPlay and endForTooFew. When the game time runs out, endMatch of the
 * base class takes over.
 */
#include "Game/common/phase/ArenaPhases.h"

#include "engine_server/Room.h"
#include "engine_server/messages/MsgSender.h"
#include "engine_server/player/PlayerManager.h"
#include "host/server/HostApi.h"

namespace gamelayer::common {

ArenaPhases::ArenaPhases(Room& matchRoom, MatchRules matchRules, Rules arenaRules)
    : MatchPhases(matchRoom, std::move(matchRules), {.endWaiting = [this] { endWaiting(); }, .gameOver = GameOver}),
      gamePrepareTask(room, curStatus,
                      {.phase = Prepare,
                       .seconds = rules.times.prepareTime,
                       .message = arenaRules.prepareMessage,
                       .onEnd = [this] { endPreparation(); }}),
      gameTimeTask(*this, std::move(arenaRules.everySecond)) {}

void ArenaPhases::endWaiting() {
    prepareMatch();
    enter(gamePrepareTask);
    room.host().match().sendStartGame(room.playerManager().getPlayerCount());
    room.host().match().sendGameStatus(everyone, GameStatus::Running);
}

void ArenaPhases::endPreparation() {
    // This comes before startMatch, so that logins are refused and ifGameOver can act while the
    // mode starts play.
    countAsStarted();
    rules.startMatch();
}

void ArenaPhases::startPlay(const Message& announcement) {
    room.msgSender().sendMsg(announcement);
    enter(gameTimeTask);
}

ArenaPhases::GameTimeTask::GameTimeTask(ArenaPhases& owner, std::function<void(Ticks)> onEverySecond)
    : PhaseTask(owner.room, owner.curStatus,
                {.phase = GameTime,
                 .seconds = owner.rules.times.gameTime,
                 .message = IMessages::msgGameEndTimeHint,
                 .onEnd = [&owner] { owner.endMatch(); }}),
      everySecond(std::move(onEverySecond)) {}

void ArenaPhases::GameTimeTask::onTick(Ticks ticks) {
    // At the last second this call already ends the match, so everySecond must cope with a settled
    // one.
    PhaseTask::onTick(ticks);
    everySecond(ticks);
}

} // namespace gamelayer::common
