#include "Game/g1002/server/GameMatch.h"

#include "Game/common/survival/LastSurvivor.h"
#include "engine_server/GameServer.h"
#include "engine_server/messages/IMessages.h"
#include "engine_server/messages/MsgSender.h"
#include "engine_server/world/EngineWorld.h"
#include "host/server/HostApi.h"

namespace gamelayer::g1002 {

using namespace IMessages;

GameMatch::GameMatch(Room& matchRoom, const Field& config)
    : room(matchRoom),
      opening(room, curStatus, config,
              {.givesEarlyNotice = true,
               .announceStart = [this] { announceStart(); },
               .onPrepare = [this] { openCages(); },
               .startMatch = [this] { startMatch(); }}),
      gameTimeTask(room, curStatus,
                   {.phase = Status::GameTime,
                    .seconds = config["gameTime"].seconds(),
                    .message = msgGameEndTimeHint,
                    .onEnd = [this] { endMatch(); }}),
      gameOverTask(room, curStatus, Status::GameOver, config["gameOverTime"].seconds(), [this] { cleanPlayer(); }),
      spawnPoints(config["initPos"].nonEmptyList(SpawnPoint::read)),
      chests(room, config["inventory"], InventoryUtil::uncapped),
      respawns(room, config["respawn"],
               {.onDie = [this](Survivor& player) { onDie(player); }, .ifGameOver = [this] { ifGameOver(); }}) {
    config["sppItems"].required();
    config["clzItems"].required();
    room.gameServer().setInitPos(spawnPoints[0].cage);
    room.engineWorld().stopWorldTime();
    chests.prepareChest();
    respawns.prepareRespawnGoods();
    registerListeners();
}

void GameMatch::announceStart() {
    room.host().match().sendGameStatus(everyone, GameStatus::Running);
    room.msgSender().sendMsg(msgGameStart());
}

void GameMatch::openCages() {
    hasStartGame = true;
    for (const auto& player : players.all()) player->openCage();
}

void GameMatch::startMatch() {
    allowPvp = true;
    settlement.startGame();
    if (getLifePlayer() <= 1) {
        room.msgSender().sendMsg(msgGameOverByLittle());
        return endMatch();
    }
    room.msgSender().sendMsg(msgGameStart());
    gameTimeTask.start();
    room.host().sounds().sendPlaySound(everyone, Sound::PvpOpens);
}

void GameMatch::ifGameOver() {
    if (hasStartGame && !hasEndGame && getLifePlayer() <= 1) endMatch();
}

void GameMatch::endMatch() {
    hasEndGame = true;
    opening.pureStop();
    gameTimeTask.pureStop();
    settleLastSurvivor(room, scoring, settlement);
    gameOverTask.start();
}

void GameMatch::cleanPlayer() {
    settlement.cleanPlayer(players.count() == 1 ? msgGameOverWin : msgGameOver);
}

LoginAnswer GameMatch::onPlayerLogin(const host::ClientPeerPtr& peer) {
    if (hasStartGame) return {.code = GameOverCode::GameStarted};
    const auto player = makePlayer<GamePlayer>(room, peer, spawnPoints);
    opening.onLogin();
    return {.player = player};
}

void GameMatch::onPlayerReady(const GamePlayer& player) {
    room.msgSender().sendMsgToTarget(player.rakssid, msgWelcomePlayer(Messages::gamename()));
}

void GameMatch::onPlayerDie(GamePlayer& player, GamePlayer* killer) {
    if (killer) scoring.onPlayerKilled(player, *killer);
    if (players.count(&GamePlayer::realLife) <= 2) {
        player.realLife = false;
        respawns.eliminateAllOutOfPlay();
    } else if (hasEndGame || !player.isLife) {
        onDie(player);
    } else {
        respawns.showBuyRespawn(player);
    }
}

void GameMatch::onDie(Survivor& player) {
    if (player.eliminate()) settlement.rewardEliminated(player, getLifePlayer() == 1);
}

void GameMatch::onPlayerQuit(GamePlayer& player) {
    player.releasePlace();
    settlement.onQuit(player);
    ifGameOver();
}

} // namespace gamelayer::g1002
