#include "Game/g1001/server/GameMatch.h"

#include <algorithm>

#include "Game/common/phase/Countdown.h"
#include "Game/common/survival/LastSurvivor.h"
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
      phases(room,
             {.times = config.times,
              .startMatch = [this] { startMatch(); },
              .isDecided = [this] { return getLifePlayer() <= 1; },
              .endMatch = [this] { endMatch(); },
              .cleanPlayer = [this] { settlement.cleanPlayer(msgGameOver); }},
             {.disableMoveTime = config.disableMoveTime, .announceStart = [this] { announceStart(); }},
             {.ffStartTime = config.ffStartTime, .ffTime = config.ffTime, .showStandings = [this] { showScores(); }}),
      respawns(room, phases, config.respawn,
               {.onDie = [this](Survivor& player) { onDie(player); },
                .onOffer = [this](Survivor& player) { adverts.tryShowRespawnVideoAd(players.of(player)); }}) {
    room.gameServer().setInitPos(config.initPos.front());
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
    settlement.startGame();
    if (getLifePlayer() <= 1) return phases.endForTooFew();
    phases.startPlay(msgGameStart());
    room.host().sounds().sendPlaySound(everyone, Sound::PvpOpens);
}

void GameMatch::showScores() {
    room.msgSender().sendBottomTipsToEach(players.all(), tipSeconds,
                                          [](const GamePlayer& player) { return msgGameScore(player.score); });
}

void GameMatch::endMatch() {
    settleLastSurvivor(room, scoring, settlement);
}

LoginAnswer GameMatch::onPlayerLogin(const host::ClientPeerPtr& peer) {
    return phases.admit<GamePlayer>(peer, startPlaces, finalPlaces);
}

void GameMatch::onPlayerReady(const GamePlayer& player) {
    room.host().sounds().sendPlaySound(player.rakssid, Sound::Welcome);
    room.msgSender().sendMsgToTarget(player.rakssid, msgWelcomePlayer(Messages::gamename()));
}

bool GameMatch::onPlayerHurt(const Hit<GamePlayer>& hit) const {
    if (!phases.allowPvp()) return false;
    if (hit.hasSource) hit.damage = std::max(hit.damage, 1.0);
    return true;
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

} // namespace gamelayer::g1001
