#include "Game/g1001/server/GameMatch.h"

#include "Game/common/phase/Countdown.h"
#include "Game/common/survival/LastSurvivor.h"
#include "engine_server/GameServer.h"
#include "engine_server/messages/IMessages.h"
#include "engine_server/messages/MsgSender.h"
#include "engine_server/world/EngineWorld.h"
#include "host/server/HostApi.h"

namespace gamelayer::g1001 {

using namespace IMessages;

GameMatch::GameMatch(Room& matchRoom, const Field& config)
    : room(matchRoom),
      opening(room, curStatus, config,
              {.announceStart = [this] { announceStart(); }, .startMatch = [this] { startMatch(); }}),
      fight(room, curStatus, config, {.showStandings = [this] { showScores(); }, .endMatch = [this] { endMatch(); }}),
      gameOverTask(room, curStatus, Status::GameOver, config["gameOverTime"].seconds(),
                   [this] { settlement.cleanPlayer(msgGameOver); }),
      places(config),
      chests(room, config["inventory"], InventoryUtil::uncapped),
      respawns(room, config["respawn"],
               {.onDie = [this](Survivor& player) { onDie(player); }, .ifGameOver = [this] { ifGameOver(); }}),
      adverts(room, respawns, config["respawnAdMaxTimes"].integerOr(1)) {
    room.gameServer().setInitPos(places.initPos[0]);
    room.engineWorld().stopWorldTime();
    chests.prepareChest();
    respawns.prepareRespawnGoods();
    registerListeners();
}

void GameMatch::announceStart() {
    room.msgSender().sendMsg(msgGameStart());
    room.host().match().sendGameStatus(everyone, GameStatus::Running);
}

void GameMatch::startMatch() {
    hasStartGame = true;
    fight.openPvp();
    settlement.startGame();
    if (getLifePlayer() <= 1) {
        room.msgSender().sendMsg(msgGameOverByLittle());
        return endMatch();
    }
    room.msgSender().sendMsg(msgGameStart());
    fight.start();
    room.host().sounds().sendPlaySound(everyone, Sound::PvpOpens);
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
    fight.pureStop();
    settleLastSurvivor(room, scoring, settlement);
    gameOverTask.start();
}

LoginAnswer GameMatch::onPlayerLogin(const host::ClientPeerPtr& peer) {
    if (hasStartGame) return {.code = GameOverCode::GameStarted};
    const auto player = makePlayer<GamePlayer>(room, peer, places);
    opening.onLogin();
    return {.player = player};
}

void GameMatch::onPlayerReady(const GamePlayer& player) {
    room.host().sounds().sendPlaySound(player.rakssid, Sound::Welcome);
    room.msgSender().sendMsgToTarget(player.rakssid, msgWelcomePlayer(Messages::gamename()));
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
    if (player.eliminate()) settlement.rewardEliminated(player, getLifePlayer() == 1);
}

void GameMatch::onPlayerQuit(GamePlayer& player) {
    player.releasePlaces();
    settlement.onQuit(player);
    ifGameOver();
}

} // namespace gamelayer::g1001
