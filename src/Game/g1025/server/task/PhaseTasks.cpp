/*
 * Runs the phases of a race as tasks that are ticked once a second and hand over to one another
 * through the match. A tick is held against the phase's configured time and announces the seconds
 * left; stop() ends the task with pureStop and then calls the match method that leads on. The
 * closing countdown differs: it cleans out the players first and calls for no further phase. The
 * tasks share the match's status and players, so a change in stop() reaches beyond the task.
 */
#include "Game/g1025/server/task/PhaseTasks.h"

#include "Game/common/phase/Countdown.h"
#include "Game/g1025/server/GameMatch.h"
#include "engine_server/messages/IMessages.h"
#include "engine_server/messages/MsgSender.h"
#include "host/server/HostApi.h"
#include "host/server/MatchApi.h"

namespace gamelayer::g1025 {
namespace {

/// The tips of the lobby stay so long, renewed every second.
constexpr int lobbyTipSeconds = 2;
/// The last seconds of the waiting are shown so long.
constexpr int waitingTipSeconds = 2;
// The tip length that the four phases after the waiting pass on.
constexpr int countdownTipSeconds = 3;
/// The host is told of the start so many seconds before the end of hero selection.
constexpr int startNoticeSeconds = 12;
constexpr host::GameStatus statusPlaying{1};

void announce(GameMatch& match, Ticks secondsLeft, const CountdownForm& message, int tipSeconds) {
    common::announceCountdown(match.room, static_cast<int>(secondsLeft), message, {}, tipSeconds);
}

} // namespace

PhaseTask::PhaseTask(GameMatch& gameMatch, Phase taskPhase)
    : ITask(gameMatch.room, taskPhase.number), match(gameMatch), phase(taskPhase) {}

void PhaseTask::onCreate() {
    match.curStatus = phase;
}

// The countdown runs on match.timer, not on ticks, since it starts again from 0 whenever too few
// players are present. With a waiting time of 30, the first tick with enough players announces 29
// and the thirtieth in a row stops the phase.
void WaitingPlayerTask::onTick(Ticks ticks) {
    MsgSender& sender = match.room.msgSender();
    sender.sendTopTips(lobbyTipSeconds, Messages::tryStage());
    const int present = match.players.count();
    const int waitingTime = match.config.waitingTime;
    if (present < match.config.startPlayers) {
        match.timer = 0;
        // The chat lines come once per waiting time, counted in ticks. The waiting time divides
        // here, so it must not be 0.
        if (ticks % waitingTime == 0) sendWaitingLines();
        return;
    }
    ++match.timer;
    if (match.timer >= waitingTime) return stop();
    if (ticks % waitingTime == 0) sendWaitingLines();
    if (present >= match.config.maxPlayers) return stop();
    announce(match, waitingTime - match.timer, IMessages::msgWaitPlayerEnough, waitingTipSeconds);
}

void WaitingPlayerTask::sendWaitingLines() const {
    MsgSender& sender = match.room.msgSender();
    sender.sendMsg(IMessages::msgWaitPlayer());
    sender.sendMsg(IMessages::msgGamePlayerNum(match.players.count(), match.config.startPlayers));
    sender.sendMsg(Messages::longWaitingHint());
}

void WaitingPlayerTask::stop() {
    pureStop();
    match.prepareMatch();
}

void GamePrepareTask::onTick(Ticks ticks) {
    match.room.msgSender().sendTopTips(lobbyTipSeconds, Messages::tryStage());
    if (ticks >= match.config.prepareTime) stop();
    announce(match, match.config.prepareTime - ticks, Messages::msgselectRoleStartTimeHint, countdownTipSeconds);
}

void GamePrepareTask::stop() {
    pureStop();
    match.selectRoleMatch();
}

void GameRoleTask::onTick(Ticks ticks) {
    if (ticks >= match.config.selectRoleTime) return stop();
    const Ticks secondsLeft = match.config.selectRoleTime - ticks;
    // With a selection time of 30 this is tick 18. A selection time below 12 does not reach it,
    // and the notice then comes from stop() alone.
    if (secondsLeft == startNoticeSeconds) match.room.host().match().sendStartGame(match.players.count());
    announce(match, secondsLeft, IMessages::msgPvpEnableAfter, countdownTipSeconds);
    const auto everybody = match.players.all();
    // Checked after the announcement, and true for an empty room as well.
    if (std::ranges::all_of(everybody, [](const auto& player) { return player->hasOccupation(); })) stop();
}

void GameRoleTask::stop() {
    pureStop();
    host::MatchApi& host = match.room.host().match();
    // Sent again with the count of this moment, as players may have come or gone since the early
    // notice.
    host.sendStartGame(match.players.count());
    host.sendGameStatus(everyone, statusPlaying);
    match.startMatch();
}

void GameTimeTask::onTick(Ticks ticks) {
    // Stored before the match is stepped, so that a reader during the step finds the current
    // second.
    runTick = ticks;
    if (ticks >= match.config.gameTime) stop();
    announce(match, match.config.gameTime - ticks, IMessages::msgGameEndTimeHint, countdownTipSeconds);
    match.onTick(ticks);
}

void GameTimeTask::stop() {
    pureStop();
    match.doGameOver();
}

void GameOverTask::start() {
    // Set before the task starts, so the match counts as over without waiting for the first tick.
    match.curStatus = phase;
    ITask::start();
    match.room.msgSender().sendMsg(IMessages::msgCloseServerTimeHint(match.config.gameOverTime));
}

void GameOverTask::onTick(Ticks ticks) {
    if (ticks >= match.config.gameOverTime) return stop();
    announce(match, match.config.gameOverTime - ticks, IMessages::msgCloseServerTimeHint, countdownTipSeconds);
}

void GameOverTask::stop() {
    match.cleanPlayer();
    pureStop();
}

} // namespace gamelayer::g1025
