/*
 * Runs one team match: the phases call back for the start, the standings, the end and the
 * clean-up, and the answers come from `teams`, `scoring` and `settlement`. A death first reaches
 * `onPlayerDie`, which scores it and may offer a respawn; the player stays in his team until
 * `respawns` gives him up and calls `onDie`. So `getLifeTeams` decides the match, while
 * `getRealLifeTeams` only decides whether respawns are still on offer.
 */
#include "Game/g1003/server/GameMatch.h"

#include <algorithm>
#include <set>

#include "Game/common/phase/Countdown.h"
#include "Game/common/team/TeamWin.h"
#include "engine_server/GameServer.h"
#include "engine_server/messages/IMessages.h"
#include "engine_server/messages/MsgSender.h"
#include "engine_server/world/EngineWorld.h"
#include "host/server/HostApi.h"

namespace gamelayer::g1003 {

using common::Hit;
using common::settleLastTeam;
using common::Survivor;
using common::tipSeconds;

using namespace IMessages;

GameMatch::GameMatch(Room& matchRoom, const Field& configFile)
    : room(matchRoom),
      config(GameConfig::read(configFile)),
      phases(room,
             {.times = config.times,
              .startMatch = [this] { startMatch(); },
              .isDecided = [this] { return teams.getLifeTeams() <= 1; },
              .endMatch = [this] { endMatch(); },
              .cleanPlayer = [this] { cleanPlayer(); }},
             {.disableMoveTime = config.disableMoveTime, .announceStart = [this] { announceStart(); }},
             {.ffStartTime = config.ffStartTime, .ffTime = config.ffTime, .showStandings = [this] { showTeams(); }}),
      respawns(room, phases, config.respawn, {.onDie = [this](Survivor& player) { onDie(players.of(player)); }}) {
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

// The settlement starts before the teams are counted, so a match that ends at once for too few
// teams has a started settlement too.
void GameMatch::startMatch() {
    settlement.startGame();
    if (teams.getLifeTeams() <= 1) return phases.endForTooFew();
    phases.startPlay(msgGameStart());
}

void GameMatch::showTeams() {
    // The standings are the same for everybody and are built once; only the receiver's own team is
    // added for each player.
    const std::string status = teams.statusText();
    room.msgSender().sendBottomTipsToEach(players.all(), tipSeconds, [&](const GamePlayer& player) {
        return Message::literal(status + player.team().color + " T : " + player.team().name + TextFormat::colorEnd);
    });
}

void GameMatch::endMatch() {
    settleLastTeam<GamePlayer>(room, scoring, settlement, teams);
}

// When time runs out with several teams left there is no last team, and the plain message is sent.
void GameMatch::cleanPlayer() {
    settlement.cleanPlayer(teams.lastTeam() ? msgGameOverWin : msgGameOver);
}

LoginAnswer GameMatch::onPlayerLogin(const host::ClientPeerPtr& peer) {
    return phases.admit<GamePlayer>(peer, startPlaces, finalPlaces, teams);
}

void GameMatch::onPlayerReady(const GamePlayer& player) {
    room.msgSender().sendMsgToTarget(player.rakssid, msgWelcomePlayer(Messages::gamename()));
}

bool GameMatch::onPlayerHurt(const Hit<GamePlayer>& hit) const {
    if (!phases.allowPvp() || hit.isFriendly()) return false;
    // A hit with a source costs at least 1, so 0.4 becomes 1; other damage keeps its value.
    if (hit.hasSource) hit.damage = std::max(hit.damage, 1.0);
    return true;
}

// The dying player still counts in `getRealLifeTeams`. With three teams of one, the first death
// finds 3 and gets an offer; the second finds 2 and no teammate, so all open offers end.
void GameMatch::onPlayerDie(GamePlayer& player, GamePlayer* killer) {
    if (killer) scoring.onPlayerKilled(player, *killer);
    const bool hasTeammateInPlay = players.count([&](const GamePlayer& other) {
        return &other != &player && other.realLife && other.isIn(player.team());
    }) > 0;
    if (getRealLifeTeams() <= 2 && !hasTeammateInPlay) return respawns.endAllOffers(player);
    respawns.showBuyRespawn(player);
}

void GameMatch::onDie(GamePlayer& player) {
    player.eliminate();
    // His own team still counts here, so even the last loser is rewarded on his own.
    settlement.rewardEliminated(player, teams.lastTeam() != nullptr);
    player.leaveTeam();
    room.host().match().broadCastPlayerLifeStatus(player.userId, false);
}

// A player who was already out left his team in `onDie`, so his going costs it nothing more. The
// team must be left before `ifGameOver`, or the check would still count him.
void GameMatch::onPlayerQuit(GamePlayer& player) {
    player.releasePlaces();
    player.leaveTeam();
    settlement.onQuit(player);
    phases.ifGameOver();
}

// The set keeps each team id once: two living Reds and one Blue give 2.
int GameMatch::getRealLifeTeams() const {
    std::set<int> ids;
    for (const auto& player : players.where(&GamePlayer::realLife)) ids.insert(player->team().id);
    return static_cast<int>(ids.size());
}

} // namespace gamelayer::g1003
