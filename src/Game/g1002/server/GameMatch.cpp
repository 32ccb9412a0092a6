/*
 * Runs one match by joining the phases to the survival rules: `phases` says when something
 * happens, `survival` says who is out and who has won, and the class itself adds the cages and the
 * messages. Players come in through `onPlayerLogin`, which lends them a spawn point, and go out
 * through `onPlayerQuit`, which gives it back.
 */
#include "Game/g1002/server/GameMatch.h"

#include "engine_server/GameServer.h"
#include "engine_server/messages/IMessages.h"
#include "engine_server/messages/MsgSender.h"
#include "engine_server/world/EngineWorld.h"
#include "host/server/HostApi.h"

namespace gamelayer::g1002 {

using namespace IMessages;

// Some callbacks reach `survival`, which is built after `phases` because it is handed `phases`, so
// those must not run while the members are still being built.
GameMatch::GameMatch(Room& matchRoom, const Field& configFile)
    : room(matchRoom),
      config(GameConfig::read(configFile)),
      phases(room,
             {.times = config.times,
              .givesEarlyNotice = true,
              .prepareMatch = [this] { openCages(); },
              .startMatch = [this] { survival.startMatch(); },
              .isDecided = [this] { return survival.isDecided(); },
              .endMatch = [this] { survival.endMatch(); },
              .cleanPlayer = [this] { cleanPlayer(); }},
             {.disableMoveTime = config.disableMoveTime, .announceStart = [this] { announceStart(); }}),
      survival(room, phases, config.respawn, {.pvpOpens = Sound::PvpOpens}) {
    room.gameServer().setInitPos(config.initPos.front().cage);
    room.engineWorld().stopWorldTime();
    chests.prepareChest();
    survival.respawns().prepareRespawnGoods();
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

// With exactly one player left the closing message is the winning one; with none or several it is
// the plain one.
void GameMatch::cleanPlayer() {
    survival.settlement().cleanPlayer(players.count() == 1 ? msgGameOverWin : msgGameOver);
}

LoginAnswer GameMatch::onPlayerLogin(const host::ClientPeerPtr& peer) {
    return phases.admit<GamePlayer>(peer, spawnPoints);
}

void GameMatch::onPlayerReady(const GamePlayer& player) {
    room.msgSender().sendMsgToTarget(player.rakssid, msgWelcomePlayer(Messages::gamename()));
}

void GameMatch::onPlayerQuit(GamePlayer& player) {
    player.releasePlaces();
    survival.onPlayerQuit(player);
}

} // namespace gamelayer::g1002
