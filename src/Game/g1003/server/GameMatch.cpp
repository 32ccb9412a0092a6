#include "Game/g1003/server/GameMatch.h"

#include "Game/common/phase/Countdown.h"
#include "Game/common/team/TeamWin.h"
#include "engine_server/GameServer.h"
#include "engine_server/messages/IMessages.h"
#include "engine_server/messages/MsgSender.h"
#include "engine_server/world/EngineWorld.h"
#include "host/server/HostApi.h"

namespace gamelayer::g1003 {

using namespace IMessages;

GameMatch::GameMatch(Room& matchRoom, const Field& config)
    : room(matchRoom),
      opening(room, curStatus, config,
              {.announceStart = [this] { announceStart(); }, .startMatch = [this] { startMatch(); }}),
      fight(room, curStatus, config, {.showStandings = [this] { showTeams(); }, .endMatch = [this] { endMatch(); }}),
      gameOverTask(room, curStatus, Status::GameOver, config["gameOverTime"].seconds(), [this] { cleanPlayer(); }),
      places(config),
      chests(room, config["inventory"], InventoryUtil::fullStack),
      respawns(
          room, config["respawn"],
          {.onDie = [this](Survivor& player) { onDie(players.of(player)); }, .ifGameOver = [this] { ifGameOver(); }}) {
    config["sppItems"].required();
    config["clzItems"].required();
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
    if (teams.getLifeTeams() <= 1) {
        room.msgSender().sendMsg(msgGameOverByLittle());
        return endMatch();
    }
    room.msgSender().sendMsg(msgGameStart());
    fight.start();
}

void GameMatch::showTeams() {
    const std::string status = teams.statusText();
    for (const auto& player : players.all()) {
        const std::string ownTeam = player->team().color + " T : " + player->team().name + TextFormat::colorEnd;
        room.msgSender().sendBottomTipsToTarget(player->rakssid, tipSeconds, Message::literal(status + ownTeam));
    }
}

void GameMatch::ifGameOver() {
    if (hasStartGame && !hasEndGame && teams.getLifeTeams() <= 1) endMatch();
}

void GameMatch::endMatch() {
    hasEndGame = true;
    fight.pureStop();
    const GameTeam* winner = teams.lastTeam();
    room.msgSender().sendMsg(winner ? msgWinnerInfo(winner->getDisplayName()) : msgNoWinner(TYPE_TEAM));
    settleTeamWin(winner, players, scoring, settlement);
    gameOverTask.start();
}

void GameMatch::cleanPlayer() {
    settlement.cleanPlayer(teams.lastTeam() ? msgGameOverWin : msgGameOver);
}

LoginAnswer GameMatch::onPlayerLogin(const host::ClientPeerPtr& peer) {
    if (hasStartGame) return {.code = GameOverCode::GameStarted};
    const auto player = makePlayer<GamePlayer>(room, peer, places, teams);
    opening.onLogin();
    return {.player = player};
}

void GameMatch::onPlayerReady(const GamePlayer& player) {
    room.msgSender().sendMsgToTarget(player.rakssid, msgWelcomePlayer(Messages::gamename()));
}

bool GameMatch::onPlayerHurt(const Hit<GamePlayer>& hit) const {
    return !hit.isFriendly() && fight.allowHit(hit.hasSource, hit.damage);
}

void GameMatch::onPlayerDie(GamePlayer& player, GamePlayer* killer) {
    if (killer) scoring.onPlayerKilled(player, *killer);
    const bool isDuel = getRealLifeTeams().size() <= 2;
    player.realLife = false;
    if (isDuel && !getRealLifeTeams().contains(player.team().id)) {
        respawns.eliminateAllOutOfPlay();
    } else if (hasEndGame || !player.isLife) {
        onDie(player);
    } else {
        respawns.showBuyRespawn(player);
    }
}

void GameMatch::onDie(GamePlayer& player) {
    if (!player.eliminate()) return;
    // His own team still counts here, so even the last loser is rewarded on his own.
    settlement.rewardEliminated(player, teams.lastTeam() != nullptr);
    player.leaveTeam();
    room.host().match().broadCastPlayerLifeStatus(player.userId, false);
}

void GameMatch::onPlayerQuit(GamePlayer& player) {
    player.releasePlaces();
    player.leaveTeam();
    settlement.onQuit(player);
    ifGameOver();
}

std::set<int> GameMatch::getRealLifeTeams() const {
    std::set<int> ids;
    for (const auto& player : players.where(&GamePlayer::realLife)) ids.insert(player->team().id);
    return ids;
}

} // namespace gamelayer::g1003
