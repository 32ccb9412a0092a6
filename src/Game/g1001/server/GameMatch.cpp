#include "Game/g1001/server/GameMatch.h"

#include "Game/common/phase/Countdown.h"
#include "engine_server/GameServer.h"
#include "engine_server/messages/IMessages.h"
#include "engine_server/messages/MsgSender.h"
#include "engine_server/world/EngineWorld.h"
#include "host/server/HostApi.h"

namespace gamelayer::g1001 {

using namespace IMessages;

GameMatch::GameMatch(Room& matchRoom, const Field& configFile)
    : room(matchRoom),
      config(GameConfig::read(configFile)),
      chests(room, configFile["inventory"], InventoryUtil::uncapped),
      respawns(room, configFile["respawn"],
               {.onDie = [this](Survivor& player) { onDie(player); }, .ifGameOver = [this] { ifGameOver(); }}),
      waitingPlayerTask(
          room, curStatus,
          {.phase = Status::WaitingPlayer, .seconds = config.waitingPlayerTime, .onEnd = [this] { endWaiting(); }}),
      disableMoveTask(room, curStatus,
                      {.phase = Status::DisableMove,
                       .seconds = config.disableMoveTime,
                       .message = msgGameStartTimeHint,
                       .onEnd = [this] { prepareMatch(); }}),
      gamePrepareTask(room, curStatus,
                      {.phase = Status::Prepare,
                       .seconds = config.prepareTime,
                       .message = msgPvpEnableAfter,
                       .onEnd = [this] { startMatch(); }}),
      gameTimeTask(room, curStatus,
                   {.phase = Status::GameTime,
                    .seconds = config.gameTime,
                    .message = msgGameEndTimeHint,
                    .lastSecondsMessage = msgTeleportToDeadPlace,
                    .onEnd = [this] { startFinalFight(); }}),
      finalFightStartTask(room, curStatus,
                          {.phase = Status::FinaFightStart,
                           .seconds = config.ffStartTime,
                           .message = msgFightGameStartTimeHint,
                           .onEnd = [this] { openFinalFight(); }}),
      finalFightTimeTask(room, curStatus,
                         {.phase = Status::FinaFightTime,
                          .seconds = config.ffTime,
                          .message = msgGameEndTimeHint,
                          .everySecond = [this](Ticks) { showScores(); },
                          .onEnd = [this] { endMatch(); }}),
      gameOverTask(room, curStatus, Status::GameOver, config.gameOverTime,
                   [this] { settlement.cleanPlayer(msgGameOver); }) {
    room.gameServer().setInitPos(config.initPos.front());
    room.engineWorld().stopWorldTime();
    chests.prepareChest();
    respawns.prepareRespawnGoods();
    registerListeners();
}

void GameMatch::endWaiting() {
    disableMoveTask.start();
    room.host().match().sendStartGame(players.count());
    room.msgSender().sendMsg(msgGameStart());
    room.host().match().sendGameStatus(everyone, GameStatus::Running);
}

void GameMatch::prepareMatch() {
    allowMove = true;
    room.msgSender().sendMsg(msgReadyHint(config.prepareTime));
    gamePrepareTask.start();
}

void GameMatch::startMatch() {
    allowPvp = hasStartGame = true;
    settlement.startGame();
    if (getLifePlayer() <= 1) {
        room.msgSender().sendMsg(msgGameOverByLittle());
        return endMatch();
    }
    room.msgSender().sendMsg(msgGameStart());
    gameTimeTask.start();
    room.host().sounds().sendPlaySound(everyone, Sound::PvpOpens);
}

void GameMatch::startFinalFight() {
    for (const auto& player : players.all()) player->teleffPos();
    allowPvp = false;
    room.msgSender().sendMsg(msgFightGameStart());
    finalFightStartTask.startNow();
}

void GameMatch::openFinalFight() {
    room.msgSender().sendMsg(msgFightGameStart());
    finalFightTimeTask.start();
    allowPvp = true;
}

void GameMatch::showScores() {
    for (const auto& player : players.all()) {
        room.msgSender().sendBottomTipsToTarget(player->rakssid, tipSeconds, msgGameScore(player->score));
    }
}

void GameMatch::ifGameOver() {
    if (hasStartGame && !hasEndGame && getLifePlayer() <= 1) endMatch();
}

void GameMatch::endMatch() {
    hasEndGame = true;
    for (PhaseTask* task : {&gameTimeTask, &finalFightStartTask, &finalFightTimeTask}) task->pureStop();
    if (const auto alive = players.where(&GamePlayer::isLife); alive.size() == 1) {
        GamePlayer& winner = *alive.front();
        room.msgSender().sendMsg(msgWinnerInfo(winner.name));
        scoring.onWin(winner);
        settlement.doReward({winner.userId});
    } else {
        room.msgSender().sendMsg(msgNoWinner(TYPE_PLAYER));
        settlement.doReward({});
    }
    gameOverTask.start();
}

LoginAnswer GameMatch::onPlayerLogin(const host::ClientPeerPtr& peer) {
    if (hasStartGame) return {.code = GameOverCode::GameStarted};
    const auto player = makePlayer<GamePlayer>(room, peer, startPlaces, finalFightPlaces);
    waitingPlayerTask.start();
    return {.player = player};
}

void GameMatch::onPlayerReady(const GamePlayer& player) {
    room.host().sounds().sendPlaySound(player.rakssid, Sound::Welcome);
    room.msgSender().sendMsgToTarget(player.rakssid, msgWelcomePlayer(Messages::gamename()));
}

bool GameMatch::onPlayerHurt(bool hasAttacker, double& damage) const {
    if (allowPvp && hasAttacker) damage = std::max(damage, 1.0);
    return allowPvp;
}

void GameMatch::onPlayerDie(GamePlayer& player, GamePlayer* killer) {
    if (killer) scoring.onPlayerKilled(player, *killer);
    if (getRealLifePlayer() <= 2) {
        player.realLife = false;
        respawns.eliminateAllOutOfPlay();
    } else if (hasEndGame || !player.isLife) {
        onDie(player);
    } else {
        adverts.tryShowRespawnVideoAd(player);
        respawns.showBuyRespawn(player);
    }
}

void GameMatch::onDie(Survivor& player) {
    if (!player.isLife) return;
    player.isLife = player.realLife = false;
    settlement.rewardEliminated(player, getLifePlayer() == 1);
}

void GameMatch::onPlayerRespawn(GamePlayer& player) const {
    player.returnToPlay();
    if (curStatus == Status::GameTime) player.teleInitPos();
    if (curStatus == Status::FinaFightTime) player.teleffPos();
}

void GameMatch::onPlayerQuit(GamePlayer& player) {
    player.onLogout();
    settlement.onQuit(player);
    ifGameOver();
}

} // namespace gamelayer::g1001
