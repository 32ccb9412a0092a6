/*
 * Runs the match as a chain of phases driven by the tick task. The constructor loads the config,
 * starts the task and sets up the world, the boards and the host; the task's first callback opens
 * the waiting phase and its second feeds onTick. Each later phase stores the tick at which it
 * began and measures its time from there. Play can also end outside tickRunning, when a team's
 * winning kill calls doRunningEnd.
 */
#include "Game/g1033/server/GameMatch.h"

#include "Game/common/gunhall/HallBoards.h"
#include "Game/common/phase/Countdown.h"
#include "engine_server/GameServer.h"
#include "engine_server/RewardManager.h"
#include "engine_server/documents/DBManager.h"
#include "engine_server/messages/IMessages.h"
#include "engine_server/messages/MsgSender.h"
#include "engine_server/player/PlayerManager.h"
#include "engine_server/world/EngineWorld.h"
#include "host/server/HostApi.h"
#include "host/server/RulesApi.h"
#include "host/server/SortedSetApi.h"

namespace gamelayer::g1033 {
namespace {

constexpr int maxPlayers = 100;
constexpr Ticks rankRefreshPeriod = 300;
constexpr Ticks waitingPeriod = 30;
constexpr Ticks closeDelay = 10;
/// The host counts item life in ticks of a twentieth of a second.
constexpr int hostTicksPerSecond = 20;

} // namespace

GameMatch::GameMatch(Room& matchRoom, const Field& configFile)
    : room(matchRoom),
      rankNpcs(room, common::hallBoardOptions()),
      gameTimeTask(
          room, [this] { curStatus = Status::Waiting; }, [this](Ticks ticks) { onTick(ticks); }) {
    registerListeners();
    config.init(*this, configFile);
    initMatch();
    config.shop.prepareShop(room.engineWorld());
    room.gameServer().setInitPos(config.initPos);
    room.engineWorld().stopWorldTime();
    room.dbManager().setGameType(hallGameType);
    auto& sortedSets = room.host().require<host::SortedSetApi>();
    sortedSets.startRedisDBService();
    sortedSets.setRedisDBHost(common::hallBoardStore);
    rankNpcs.setZExpireat();
    rankNpcs.updateRank();
    room.host().require<host::RulesApi>().setEntityItemLife(config.itemLifeTime * hostTicksPerSecond);
    room.playerManager().setMaxPlayer(maxPlayers);
}

UnixTime GameMatch::now() const {
    return room.clock().now();
}

// Ids count from 1: with two teams, 1 gives Teams[0] and 2 gives Teams[1], while 0 or 3 gives
// null. Players pass the team id of their stored record, which may name no team, so the result
// must be tested.
GameTeam* GameMatch::getTeam(int teamId) const {
    if (teamId < 1 || teamId > static_cast<int>(Teams.size())) return nullptr;
    return Teams[static_cast<std::size_t>(teamId - 1)].get();
}

void GameMatch::onTick(Ticks ticks) {
    curTick = ticks;
    ifUpdateRank();
    // A status entered in this tick is stepped in this tick.
    if (curStatus == Status::Waiting) tickWaiting();
    if (curStatus == Status::Prepare) tickPrepare();
    if (curStatus == Status::Running) tickRunning();
    if (curStatus == Status::GameOver) tickGameOver();
    if (curStatus == Status::WaitClose) tickWaitClose();
    backHall.onTick();
}

void GameMatch::ifUpdateRank() const {
    if (curTick % rankRefreshPeriod == 0 && room.playerManager().isPlayerExists()) rankNpcs.updateRank();
}

void GameMatch::tickWaiting() {
    const int playerCount = players.count();
    if (playerCount >= config.startPlayers) {
        curStatus = Status::Prepare;
        PrepareTick = curTick;
        return;
    }
    if (curTick % waitingPeriod == 0) common::announceWaiting(room, playerCount, config.startPlayers);
}

void GameMatch::tickPrepare() {
    // With prepareTime 10 and PrepareTick 40, tick 40 announces 10, and tick 50 reaches 0 and
    // starts the play.
    const int seconds = config.prepareTime - static_cast<int>(curTick - PrepareTick);
    common::announceStart(room, seconds);
    if (seconds > 0) return;
    curStatus = Status::Running;
    RunningTick = curTick;
    room.rewardManager().startGame();
    manager.prepareGame();
}

void GameMatch::tickRunning() {
    const Ticks played = curTick - RunningTick;
    const int seconds = config.gameTime - static_cast<int>(played);
    // canMove doubles as a latch, so the tip goes out once. The bound is inclusive: with
    // unableMoveTick 1 the players are held at played 0 and 1 and released at 2.
    if (played <= config.unableMoveTick && canMove) {
        canMove = false;
        room.msgSender().sendBottomTips(config.unableMoveTick - 20, Messages::msgStandToBuyTip());
    } else if (played > config.unableMoveTick && !canMove) {
        canMove = true;
    }
    common::announceEnd(room, seconds);
    if (seconds <= 0) doRunningEnd();
    // Also on the tick that ended the play.
    manager.onTick(played);
}

void GameMatch::doRunningEnd() {
    // Both the clock and a winning kill lead here. This guard, with the status changed before the
    // loop, lets onGameEnd run once per player; a second run would add the hall money again.
    if (curStatus != Status::Running) return;
    curStatus = Status::GameOver;
    GameOverTick = curTick;
    for (const auto& player : players.all()) player->onGameEnd();
    room.host().match().sendStartGame(players.count());
}

void GameMatch::tickGameOver() {
    const Ticks passed = curTick - GameOverTick;
    const int seconds = config.gameOverTime - static_cast<int>(passed);
    // The settlement below still runs in the tick that ends this phase: with gameOverTime 10, a
    // showRankTick of 10 settles at passed 10, while 11 is never reached.
    if (seconds <= 0) doGameOverEnd();
    room.msgSender().sendBottomTips(common::tipSeconds, IMessages::msgCloseServerTimeHint(seconds));
    if (passed >= config.showRankTick && !isReward) {
        isReward = true;
        const auto ranking = rewards.sortPlayerRank();
        rewards.doReward(ranking);
        rewards.doReport(ranking);
    }
}

void GameMatch::doGameOverEnd() {
    curStatus = Status::WaitClose;
    WaitCloseTick = curTick;
    for (const auto& player : players.all()) player->overGame();
}

void GameMatch::tickWaitClose() {
    // The difference is 0 on the tick that entered this phase, so the server stays up ten more
    // ticks after the players were sent their result.
    if (curTick - WaitCloseTick < closeDelay) return;
    gameTimeTask.pureStop();
    room.gameServer().closeServer();
}

void GameMatch::onPlayerQuit(GamePlayer&) {
    sendAllPlayerTeamInfo();
}

void GameMatch::sendAllPlayerTeamInfo() const {
    Array teams;
    for (const auto& player : players.all())
        teams.push_back(Object{{"userId", player->userId.value()}, {"teamId", player->hall.teamId}});
    room.host().match().sendPlayerTeamInfo(toJson(teams));
}

} // namespace gamelayer::g1033
