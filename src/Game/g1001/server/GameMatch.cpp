/*
 * Joins the parts of one match. The phases run the clock and call back into the survival rules,
 * which know who is in play and settle the result; each offer of a paid respawn also goes on to
 * the advert helper. Player events come in through the registered listeners and are answered from
 * the current phase.
 */
#include "Game/g1001/server/GameMatch.h"

#include <algorithm>

#include "Game/common/phase/Countdown.h"
#include "engine_server/GameServer.h"
#include "engine_server/messages/IMessages.h"
#include "engine_server/messages/MsgSender.h"
#include "engine_server/world/EngineWorld.h"
#include "host/server/HostApi.h"

namespace gamelayer::g1001 {

using common::Hit;
using common::Survivor;
using common::tipSeconds;

using namespace IMessages;

// Members are built in the header's order: config first, as the others read it, and phases before
// survival. The phases' callbacks use survival, so they may run only once the constructor is
// through.
GameMatch::GameMatch(Room& matchRoom, const Field& configFile)
    : room(matchRoom),
      config(GameConfig::read(configFile)),
      phases(room,
             {.times = config.times,
              .startMatch = [this] { survival.startMatch(); },
              .isDecided = [this] { return survival.isDecided(); },
              .endMatch = [this] { survival.endMatch(); },
              .cleanPlayer = [this] { survival.settlement().cleanPlayer(msgGameOver); }},
             {.disableMoveTime = config.disableMoveTime, .announceStart = [this] { announceStart(); }},
             {.ffStartTime = config.ffStartTime, .ffTime = config.ffTime, .showStandings = [this] { showScores(); }}),
      survival(room, phases, config.respawn, {.pvpOpens = Sound::PvpOpens, .onOffer = [this](Survivor& player) {
                                                  // The advert helper is built after survival, so this
                                                  // too may run only later. players.of finds the
                                                  // GamePlayer that counts the adverts.
                                                  adverts.tryShowRespawnVideoAd(players.of(player));
                                              }}) {
    room.gameServer().setInitPos(config.initPos.front());
    room.engineWorld().stopWorldTime();
    chests.prepareChest();
    survival.respawns().prepareRespawnGoods();
    registerListeners();
}

void GameMatch::announceStart() {
    room.msgSender().sendMsg(msgGameStart());
    room.host().match().sendGameStatus(everyone, GameStatus::Running);
}

void GameMatch::showScores() {
    room.msgSender().sendBottomTipsToEach(players.all(), tipSeconds,
                                          [](const GamePlayer& player) { return msgGameScore(player.score); });
}

LoginAnswer GameMatch::onPlayerLogin(const host::ClientPeerPtr& peer) {
    // Both pools go along so that the new player can draw a place from each.
    return phases.admit<GamePlayer>(peer, startPlaces, finalPlaces);
}

void GameMatch::onPlayerReady(const GamePlayer& player) {
    room.host().sounds().sendPlaySound(player.rakssid, Sound::Welcome);
    room.msgSender().sendMsgToTarget(player.rakssid, msgWelcomePlayer(Messages::gamename()));
}

bool GameMatch::onPlayerHurt(const Hit<GamePlayer>& hit) const {
    // Outside PvP time damage without an attacker is refused as well, such as a fall.
    if (!phases.allowPvp()) return false;
    // A hit of 0.4 by a player counts as 1, while a fall of 0.5 stays 0.5.
    if (hit.hasSource) hit.damage = std::max(hit.damage, 1.0);
    return true;
}

void GameMatch::onPlayerQuit(GamePlayer& player) {
    player.releasePlaces();
    survival.onPlayerQuit(player);
}

} // namespace gamelayer::g1001
