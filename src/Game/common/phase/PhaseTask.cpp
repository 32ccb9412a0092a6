/*
 * Runs the timed phases of a match on top of ITask's ticks. Each tick either ends the phase
 * through the virtual `stop` or announces the time left, and `onEnd` then leads on to what
 * follows. The tasks write to one status object, held by reference, so the phase that wrote last
 * is the match's status.
 */
#include "Game/common/phase/PhaseTask.h"

#include "Game/common/phase/Countdown.h"
#include "engine_server/messages/IMessages.h"
#include "engine_server/messages/MsgSender.h"
#include "engine_server/player/PlayerManager.h"
#include "host/server/HostApi.h"

namespace gamelayer::common {

PhaseTask::PhaseTask(Room& taskRoom, Phase& matchStatus, PhaseRules phaseRules)
    : ITask(taskRoom, phaseRules.phase.number), room(taskRoom), rules(std::move(phaseRules)), curStatus(matchStatus) {}

void PhaseTask::startNow() {
    curStatus = rules.phase;
    // The qualified call goes past the virtual `start`, so `GameOverTask::start` can call
    // `startNow` without calling itself again.
    ITask::start();
}

void PhaseTask::stop() {
    pureStop();
    rules.onEnd();
}

void PhaseTask::onTick(Ticks ticks) {
    // With `seconds` at 30, tick 29 still announces 1 second left, and tick 30 ends the phase
    // without an announcement or `everySecond`.
    if (ticks >= rules.seconds) return stop();
    announceCountdown(room, secondsLeft(ticks), rules.message, rules.lastSecondsMessage);
    if (rules.everySecond) rules.everySecond(ticks);
}

WaitingPlayerTask::WaitingPlayerTask(Room& taskRoom, Phase& matchStatus, Rules waitRules)
    : PhaseTask(taskRoom, matchStatus,
                {.phase = waitRules.phase,
                 .seconds = waitRules.seconds,
                 .message = IMessages::msgWaitPlayerEnough,
                 .onEnd = std::move(waitRules.onEnd)}),
      givesEarlyNotice(waitRules.givesEarlyNotice) {}

void WaitingPlayerTask::start() {
    // The flag is never set back, so a later login cannot restart the timer.
    if (!std::exchange(startWait, true)) PhaseTask::start();
}

void WaitingPlayerTask::onTick(Ticks ticks) {
    constexpr int noticeSeconds = 12;
    const PlayerManager& players = room.playerManager();
    if (players.isPlayerFull()) return stop();
    // Equality holds on a single tick: with 30 seconds, on tick 18.
    if (givesEarlyNotice && secondsLeft(ticks) == noticeSeconds)
        room.host().match().sendStartGame(players.getPlayerCount());
    PhaseTask::onTick(ticks);
}

GameOverTask::GameOverTask(Room& taskRoom, Phase& matchStatus, Phase phase, int seconds,
                           std::function<void()> cleanPlayer)
    : PhaseTask(taskRoom, matchStatus,
                {.phase = phase,
                 .seconds = seconds,
                 .message = IMessages::msgCloseServerTimeHint,
                 .onEnd = std::move(cleanPlayer)}) {}

void GameOverTask::start() {
    startNow();
    room.msgSender().sendMsg(rules.message(rules.seconds));
}

void GameOverTask::stop() {
    rules.onEnd();
    pureStop();
}

} // namespace gamelayer::common
