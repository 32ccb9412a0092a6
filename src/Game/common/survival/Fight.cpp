/*
 * Chains the game time, the truce and the final fight of a survival match. The end of each timer
 * starts the next, and the last one calls the mode's endMatch rule. The tasks share the match
 * status that onPlayerRespawn reads to choose a place, while allowPvp alone decides whether a hit
 * lands.
 */
#include "Game/common/survival/Fight.h"

#include "engine_server/Room.h"
#include "engine_server/messages/IMessages.h"
#include "engine_server/messages/MsgSender.h"
#include "engine_server/player/Players.h"

namespace gamelayer::common {

using namespace IMessages;

Fight::Fight(Room& matchRoom, Phase& matchStatus, const Field& config, Rules rules)
    : room(matchRoom),
      curStatus(matchStatus),
      gameTimeTask(room, matchStatus,
                   {.phase = FightStatus::GameTime,
                    .seconds = config["gameTime"].seconds(),
                    .message = msgGameEndTimeHint,
                    .lastSecondsMessage = msgTeleportToDeadPlace,
                    .onEnd = [this] { startFinalFight(); }}),
      finalFightStartTask(room, matchStatus,
                          {.phase = FightStatus::FinaFightStart,
                           .seconds = config["ffStartTime"].seconds(),
                           .message = msgFightGameStartTimeHint,
                           .onEnd = [this] { openFinalFight(); }}),
      finalFightTimeTask(room, matchStatus,
                         {.phase = FightStatus::FinaFightTime,
                          .seconds = config["ffTime"].seconds(),
                          .message = msgGameEndTimeHint,
                          .everySecond = [show = std::move(rules.showStandings)](Ticks) { show(); },
                          .onEnd = std::move(rules.endMatch)}) {}

void Fight::startFinalFight() {
    for (const auto& player : Players<Finalist>{room.playerManager()}.all()) player->teleffPos();
    // Combat closes here and opens again in openFinalFight, so those who were just moved together
    // cannot hurt each other in the truce.
    allowPvp = false;
    room.msgSender().sendMsg(msgFightGameStart());
    finalFightStartTask.startNow();
}

void Fight::openFinalFight() {
    room.msgSender().sendMsg(msgFightGameStart());
    finalFightTimeTask.start();
    allowPvp = true;
}

void Fight::pureStop() {
    // All three are stopped, so the caller need not know which one is running. allowPvp keeps its
    // value.
    for (PhaseTask* task : {&gameTimeTask, &finalFightStartTask, &finalFightTimeTask}) task->pureStop();
}

bool Fight::allowHit(bool hasSource, double& damage) const {
    // With combat open, a hit of 0.4 that has a source becomes 1, and one of 3 stays 3. With
    // combat closed the damage is left as it was.
    if (allowPvp && hasSource) damage = std::max(damage, 1.0);
    return allowPvp;
}

void Fight::onPlayerRespawn(Finalist& player) const {
    player.returnToPlay();
    if (curStatus == FightStatus::GameTime) player.teleInitPos();
    if (curStatus == FightStatus::FinaFightTime) player.teleffPos();
}

} // namespace gamelayer::common
