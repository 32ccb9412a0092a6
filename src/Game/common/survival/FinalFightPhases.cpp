/*
 * Adds a truce and a final fight to the survival phases. The base class runs the match up to the
 * end of the game time and then calls the start callback given to it here. From there
 * startFinalFight, endTruce and the inherited endMatch follow one another as the timers run out.
 */
#include "Game/common/survival/FinalFightPhases.h"

#include "engine_server/Room.h"
#include "engine_server/messages/IMessages.h"
#include "engine_server/messages/MsgSender.h"
#include "engine_server/player/Players.h"

namespace gamelayer::common {

using namespace IMessages;

// The start callback is only stored while the base class is built. It uses finalFightStartTask,
// which is constructed later, so it must not run before this constructor is done.
FinalFightPhases::FinalFightPhases(Room& matchRoom, MatchRules matchRules, Rules survivalRules, FinalFight finalFight)
    : SurvivalPhases(
          matchRoom, std::move(matchRules), std::move(survivalRules),
          {.announcement = msgTeleportToDeadPlace, .start = [this] { startFinalFight(); }, .gameOver = GameOver}),
      finalFightStartTask(room, curStatus,
                          {.phase = FinaFightStart,
                           .seconds = finalFight.ffStartTime,
                           .message = msgFightGameStartTimeHint,
                           .onEnd = [this] { endTruce(); }}),
      finalFightTimeTask(room, curStatus,
                         {.phase = FinaFightTime,
                          .seconds = finalFight.ffTime,
                          .message = msgGameEndTimeHint,
                          .everySecond = [show = std::move(finalFight.showStandings)](Ticks) { show(); },
                          .onEnd = [this] { endMatch(); }}) {}

void FinalFightPhases::startFinalFight() {
    for (const auto& player : Players<Finalist>{room.playerManager()}.all()) player->teleffPos();
    canFight = false;
    room.msgSender().sendMsg(msgFightGameStart());
    enter(finalFightStartTask);
    // At once, so that a respawn in the first second does not lead back to the start position.
    curStatus = FinaFightStart;
}

void FinalFightPhases::endTruce() {
    room.msgSender().sendMsg(msgFightGameStart());
    enter(finalFightTimeTask);
    // Undoes what startFinalFight set for the truce; without it the final fight would run with
    // canFight still false.
    canFight = true;
}

void FinalFightPhases::onPlayerRespawn(Finalist& player) const {
    player.returnToPlay();
    // At most one of the two tests holds, and in the truce neither does.
    if (curStatus == GameTime) player.teleInitPos();
    if (curStatus == FinaFightTime) player.teleffPos();
}

} // namespace gamelayer::common
