/*
 * Runs rounds as a state machine that a task steps once a second. The timed phases store the tick
 * at which they began, and the time left is the phase's length minus the ticks since then. The
 * usual path is WaitingPlayer, AssignRole, Running, GameOver, WaitingReset and back to
 * WaitingPlayer; an assignment that fails goes straight to the reset. The mode takes part through
 * the callbacks in the rules and can decide a round early through `win`, which changes the status
 * before it asks for rewards. Settlements are sent when the reward replies come in.
 */
#include "Game/common/round/RoundMatch.h"

#include "Game/common/match/SettlementItem.h"
#include "Game/common/phase/Countdown.h"
#include "engine_server/ReportManager.h"
#include "engine_server/RewardManager.h"
#include "engine_server/Room.h"
#include "engine_server/exp/UserExpManager.h"
#include "engine_server/messages/IMessages.h"
#include "engine_server/messages/MsgSender.h"
#include "host/server/HostApi.h"

namespace gamelayer::common {

using namespace IMessages;

namespace {

inline constexpr MessageForm<double> assignRoleTimeHint{49, "assignRoleTimeHint"};
/// How long the tip stays that tells a player in the lobby that a round is under way.
constexpr int runningTipSeconds = 12;
constexpr SoundId winSound{10023};
constexpr SoundId lossSound{10024};

} // namespace

RoundMatch::RoundMatch(Room& matchRoom, RoundRules roundRules)
    : room(matchRoom), rules(std::move(roundRules)), players(matchRoom.playerManager()) {}

std::string_view RoundMatch::statusName() const {
    switch (curStatus) {
        case RoundStatus::Init: return "Init";
        case RoundStatus::WaitingPlayer: return "WaitingPlayer";
        case RoundStatus::AssignRole: return "AssignRole";
        case RoundStatus::Running: return "Running";
        case RoundStatus::GameOver: return "GameOver";
        case RoundStatus::WaitingReset: return "WaitingReset";
    }
    // Reached only by a value outside the enum; without a default case, compilers can warn about a
    // status that was left out.
    return {};
}

void RoundMatch::onTick(Ticks ticks) {
    tick = ticks;
    // Each test sees what the one before changed, so that a phase that ends starts the next at once.
    if (curStatus == RoundStatus::WaitingPlayer) ifStartAssignRole();
    if (curStatus == RoundStatus::AssignRole) ifGameStart();
    if (curStatus == RoundStatus::Running) ifGameOver();
    if (curStatus == RoundStatus::GameOver) ifTelportEnd();
    if (curStatus == RoundStatus::WaitingReset) ifResetEnd();
}

void RoundMatch::ifStartAssignRole() {
    if (players.count() < rules.times.startPlayers) {
        if (tick % 30 == 0) {
            room.msgSender().sendMsg(msgWaitPlayer());
            sendPlayerNum();
        }
        // Whoever leaves during the wait starts it afresh.
        isFirstReady = true;
        return;
    }
    // Runs once per wait: the flag keeps later seconds from moving the start tick, which would
    // hold the countdown still.
    if (isFirstReady) {
        room.msgSender().sendMsg(msgCanStartGame());
        gameWaitTick = tick;
        isFirstReady = false;
    }
    // The comparison is strict, so with a `prepareTime` of 10 and a wait begun at tick 100, tick
    // 110 has 0 seconds left and does nothing, and the assignment starts at tick 111.
    if (tick - gameWaitTick > rules.times.prepareTime) return startAssignRole();
    const int seconds = rules.times.prepareTime - static_cast<int>(tick - gameWaitTick);
    if (seconds >= 1 && seconds <= lastSeconds) countAloud(room, seconds, msgGameStartTimeHint(seconds));
}

void RoundMatch::startAssignRole() {
    room.host().match().sendGameStatus(everyone, GameStatus::Running);
    room.host().match().sendStartGame(players.count());
    gameAssignRoleTick = tick;
    curStatus = RoundStatus::AssignRole;
    // Must come before the teleports below, which take the players into the scene drawn here.
    rules.drawScene();
    room.msgSender().sendMsg(msgGameStart());
    room.msgSender().sendMsg(assignRoleTimeHint(rules.times.assignRoleTime));
    for (const auto& player : players.all()) player->teleportScene();
    sceneInUse = true;
}

void RoundMatch::ifGameStart() {
    const int seconds = rules.times.assignRoleTime - static_cast<int>(tick - gameAssignRoleTick);
    if (seconds >= 1 && seconds <= lastSeconds) countAloud(room, seconds, assignRoleTimeHint(seconds));
    if (seconds <= 0) startGame();
}

void RoundMatch::startGame() {
    room.rewardManager().startGame();
    // On failure the status becomes WaitingReset, so the same `onTick` call goes on to
    // `ifResetEnd` and a new wait begins without a round having been played.
    if (!rules.assignRole()) return resetGame(false);
    gameStartTick = tick;
    curStatus = RoundStatus::Running;
    room.msgSender().sendMsg(msgGameStart());
    if (rules.startSound) room.host().sounds().sendPlaySound(everyone, *rules.startSound);
}

void RoundMatch::ifGameOver() {
    const Ticks roundTick = tick - gameStartTick;
    const int seconds = rules.gameTime() - static_cast<int>(roundTick);
    // Renewed every 10 ticks while each tip stays 12 seconds, so that those in the lobby see it
    // without a gap.
    if (tick % 10 == 0) {
        const auto inLobby = players.where([](const RoundPlayer& player) { return !player.isInGame; });
        room.msgSender().sendBottomTipsToEach(inLobby, runningTipSeconds,
                                              [](const RoundPlayer&) { return msgGameRunning(); });
    }
    rules.everyRunningSecond(roundTick, seconds);
    // Whole minutes only: 120 seconds left announces 2. A round of 300 seconds announces 5 in its
    // very first second, because this step runs in the tick that started it.
    if (seconds > 0 && seconds % 60 == 0) room.msgSender().sendMsg(msgGameEndTimeHint(seconds / 60, UNIT_MINUTE));
    if (seconds >= 1 && seconds <= lastSeconds) countAloud(room, seconds, msgGameEndTimeHint(seconds));
    // A death in this second's work may have decided the round already.
    if (seconds <= 0) win(rules.timeOutWinner);
}

void RoundMatch::win(int winner) {
    if (curStatus != RoundStatus::Running) return;
    gameOverTick = tick;
    // Set before the `onWin` calls and the rewards, so that a further `win` from within them
    // returns at the check above and nothing is rewarded twice.
    curStatus = RoundStatus::GameOver;
    room.msgSender().sendMsg(msgWinnerInfo(rules.winnerName(winner)));
    for (const auto& player : players.where([&](const RoundPlayer& p) { return rules.isSameTeam(p.role, winner); }))
        player->onWin();
    doReward(winner);
}

void RoundMatch::doReward(int winner) {
    int rank = 0;
    // Places count from 1 in sorted order, and players still without a role get neither a place
    // nor experience.
    for (const auto& player : sortPlayerRank()) {
        room.rewardManager().addRewardQueue(player->userId, ++rank);
        room.userExpManager().addUserExp(player->userId, rules.isSameTeam(player->role, winner), rules.camps);
    }
    // The settlement waits for the reply to the whole queue, whereas `afterReward` below does not
    // wait for it.
    room.rewardManager().getQueueReward([this, winner](const Value&) { sendGameSettlement(winner); });
    if (rules.afterReward) rules.afterReward(winner);
}

void RoundMatch::sendGameSettlement(int winner) const {
    // Sorted afresh when the reply comes, so the places shown follow the players and scores of
    // that moment.
    const Ranking ranking = sortPlayerRank();
    Array items;
    for (const auto& player : ranking) {
        const int rank = static_cast<int>(items.size()) + 1;
        items.push_back(settlementItem(*player, rank, rules.isSameTeam(player->role, winner)));
    }
    // The namespace is needed: inside this class the bare name would find the member function
    // instead of the shared one.
    common::sendGameSettlement(room, {ranking.begin(), ranking.end()}, items, false);
}

void RoundMatch::ifTelportEnd() {
    const int seconds = rules.times.gameOverTime - static_cast<int>(tick - gameOverTick);
    room.msgSender().sendBottomTips(tipSeconds, msgGameOverHint(seconds));
    if (seconds <= 0) resetGame(true);
}

void RoundMatch::resetGame(bool report) {
    // Players go back to the lobby before the map and the scene are reset, and the scene counts as
    // in use until both are done.
    for (const auto& player : players.all()) player->reset(report);
    room.host().match().resetMap();
    rules.resetScene();
    curStatus = RoundStatus::WaitingReset;
    sceneInUse = false;
    room.host().match().sendGameStatus(everyone, GameStatus::Waiting);
    room.host().match().sendResetGame(players.count());
    room.msgSender().sendMsg(msgGameResetHint());
    room.msgSender().sendMsg(msgGameStartTimeHint(rules.times.prepareTime));
}

void RoundMatch::ifResetEnd() {
    curStatus = RoundStatus::WaitingPlayer;
    isFirstReady = true;
    // Called directly because `onTick` has already passed its WaitingPlayer test in this second. A
    // reset at tick 200 with enough players thus starts the wait at 200, not at 201.
    ifStartAssignRole();
}

int RoundMatch::getPlayerNumForRole(int role) const {
    return players.count([&](const RoundPlayer& player) {
        return player.role == role && player.isInGame && (rules.countsTheDead || player.isLife);
    });
}

RoundMatch::Ranking RoundMatch::sortPlayerRank() const {
    Ranking ranking = players.where([](const RoundPlayer& player) { return player.role != RoundPlayer::ROLE_PENDING; });
    sortByScore(ranking);
    return ranking;
}

int RoundMatch::getPlayerRank(const RoundPlayer& player) const {
    const Ranking ranking = sortPlayerRank();
    // The search compares user ids through the shared pointers. A player who is not found yields
    // the end position, so with 4 ranked he gets 5.
    return static_cast<int>(std::ranges::find(ranking, player.userId, &RoundPlayer::userId) - ranking.begin()) + 1;
}

void RoundMatch::reward(const RoundPlayer& player, bool isWin, int rank, bool isEnd) {
    // Copied because the callback below outlives this call; it keeps the id and looks the player
    // up again instead of holding a reference to him.
    const UserId userId = player.userId;
    if (room.rewardManager().isUserRewardFinish(userId)) return;
    room.userExpManager().addUserExp(userId, isWin, rules.camps);
    room.host().sounds().sendPlaySound(player.rakssid, isWin ? winSound : lossSound);
    // The report takes his place as it stands now; the `rank` passed in is used only for the
    // reward request.
    room.reportManager().reportUserData(userId, player.reportedKills(), getPlayerRank(player), 1);
    // `doReward` queues everybody with a role when a round is decided, so no request of his own is
    // made here.
    if (isEnd) return;
    // The reply may come after he has left, or after the round was decided: then the round's result shows him.
    room.rewardManager().getUserReward(userId, rank, [this, userId](const Value&) {
        if (curStatus == RoundStatus::GameOver) return;
        if (const auto stillThere = players.byUserId(userId)) sendPlayerSettlement(*stillThere);
    });
}

void RoundMatch::sendPlayerSettlement(const RoundPlayer& player) const {
    sendPersonalSettlement(room, player, getPlayerRank(player), false);
}

void RoundMatch::sendAllPlayerTeamInfo() const {
    Array roles;
    for (const auto& player : players.where(&RoundPlayer::isInGame))
        roles.push_back(Object{{"userId", player->userId.value()}, {"teamId", player->role}});
    room.host().match().sendPlayerTeamInfo(toJson(roles));
}

void RoundMatch::sendPlayerNum() const {
    room.msgSender().sendMsg(msgGamePlayerNum(players.count(), rules.times.startPlayers));
}

} // namespace gamelayer::common
