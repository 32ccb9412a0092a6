#include "Game/g1002/server/GameMatch.h"

#include "Game/common/survival/LastSurvivor.h"
#include "engine_server/GameServer.h"
#include "engine_server/messages/IMessages.h"
#include "engine_server/messages/MsgSender.h"
#include "engine_server/world/EngineWorld.h"
#include "host/server/HostApi.h"

namespace gamelayer::g1002 {

using namespace IMessages;

GameMatch::GameMatch(Room& matchRoom, const Field& configFile)
    : room(matchRoom),
      config(GameConfig::read(configFile)),
      phases(room,
             {.times = config.times,
              .givesEarlyNotice = true,
              .prepareMatch = [this] { openCages(); },
              .startMatch = [this] { startMatch(); },
              .isDecided = [this] { return getLifePlayer() <= 1; },
              .endMatch = [this] { endMatch(); },
              .cleanPlayer = [this] { cleanPlayer(); }},
             {.disableMoveTime = config.disableMoveTime, .announceStart = [this] { announceStart(); }}),
      respawns(room, phases, config.respawn, {.onDie = [this](Survivor& player) { onDie(player); }}) {
    room.gameServer().setInitPos(config.initPos.front().cage);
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
    phases.countAsStarted();
    for (const auto& player : players.all()) player->openCage();
}

void GameMatch::startMatch() {
    settlement.startGame();
    if (getLifePlayer() <= 1) return phases.endForTooFew();
    phases.startPlay(msgGameStart());
    room.host().sounds().sendPlaySound(everyone, Sound::PvpOpens);
}

void GameMatch::endMatch() {
    settleLastSurvivor(room, scoring, settlement);
}

void GameMatch::cleanPlayer() {
    settlement.cleanPlayer(players.count() == 1 ? msgGameOverWin : msgGameOver);
}

LoginAnswer GameMatch::onPlayerLogin(const host::ClientPeerPtr& peer) {
    return phases.admit<GamePlayer>(peer, spawnPoints);
}

void GameMatch::onPlayerReady(const GamePlayer& player) {
    room.msgSender().sendMsgToTarget(player.rakssid, msgWelcomePlayer(Messages::gamename()));
}

void GameMatch::onPlayerDie(GamePlayer& player, GamePlayer* killer) {
    if (killer) scoring.onPlayerKilled(player, *killer);
    if (getRealLifePlayer() <= 2) return respawns.endAllOffers(player);
    respawns.showBuyRespawn(player);
}

void GameMatch::onDie(Survivor& player) {
    player.eliminate();
    settlement.rewardEliminated(player, getLifePlayer() == 1);
}

void GameMatch::onPlayerQuit(GamePlayer& player) {
    player.releasePlaces();
    settlement.onQuit(player);
    phases.ifGameOver();
}

} // namespace gamelayer::g1002
