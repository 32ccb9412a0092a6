/*
 * Runs a team match from the first login to the closing report. The phases object drives it
 * through callbacks that prepare, start, tick once a second and end the match, and it is asked
 * after a death or a departure in play whether at most one team is left. For that question to be
 * answered rightly, a player has to be out of his team before it is put.
 */
#include "Game/g1011/server/GameMatch.h"

#include "Game/common/phase/Countdown.h"
#include "Game/common/team/TeamWin.h"
#include "engine_server/GameServer.h"
#include "engine_server/messages/MsgSender.h"
#include "engine_server/world/EngineWorld.h"
#include "host/server/HostApi.h"

namespace gamelayer::g1011 {

using common::Hit;
using common::settleLastTeam;
using common::SnowballField;
using common::tipSeconds;

using namespace IMessages;

// The callbacks keep a pointer to this match, so it must not move while the phases live. The
// listeners are registered in the body, when the members they use have been built.
GameMatch::GameMatch(Room& matchRoom, const Field& configFile)
    : room(matchRoom),
      config(GameConfig::read(configFile, room.log())),
      phases(room,
             {.times = config.snowball.times,
              .givesEarlyNotice = true,
              .prepareMatch = [this] { prepareMatch(); },
              .startMatch = [this] { startMatch(); },
              .isDecided = [this] { return teams.getLifeTeams() <= 1; },
              .endMatch = [this] { endMatch(); },
              .cleanPlayer = [this] { cleanPlayer(); }},
             {.everySecond = [this](Ticks ticks) { onGameTick(ticks); }}) {
    room.engineWorld().stopWorldTime();
    // The general starting point is that of team 1, so the map must have a team with this id.
    room.gameServer().setInitPos(config.snowball.teams.getTeam(1).initPos);
    registerListeners();
}

void GameMatch::prepareMatch() {
    room.msgSender().sendMsg(msgReadyHint(config.snowball.times.prepareTime));
}

void GameMatch::startMatch() {
    settlement.startGame();
    // Deaths and departures during the wait can leave a single team or none, and then play does
    // not begin.
    if (teams.getLifeTeams() <= 1) return phases.endForTooFew();
    phases.startPlay(msgGameStart());
    room.host().sounds().sendPlaySound(everyone, Sound::PlayBegins);
}

void GameMatch::onGameTick(Ticks ticks) {
    field.giveSnowball(ticks);
    const std::string status = teams.statusText();
    room.msgSender().sendBottomTipsToEach(players.all(), tipSeconds, [&](const GamePlayer& player) {
        return SnowballField::msgGameData(status, player.score);
    });
    field.produceResource(ticks);
    tntSale.updatePlayerPickUpStatus();
}

void GameMatch::endMatch() {
    settleLastTeam<GamePlayer>(room, scoring, settlement, teams);
}

void GameMatch::cleanPlayer() {
    settlement.cleanPlayer(teams.lastTeam() ? msgGameOverWin : msgGameOver);
}

LoginAnswer GameMatch::onPlayerLogin(const host::ClientPeerPtr& peer) {
    return phases.admit<GamePlayer>(peer, field);
}

void GameMatch::onPlayerReady(GamePlayer& player) {
    player.teleInitPos();
    room.host().sounds().sendPlaySound(player.rakssid, Sound::Welcome);
    room.msgSender().sendMsgToTarget(player.rakssid, msgWelcomePlayer(Messages::gamename()));
}

bool GameMatch::onPlayerHurt(const Hit<GamePlayer>& hit) const {
    constexpr double snowballDamage = 2;
    if (hit.isFriendly()) return false;
    // A thrown item costs 2 and other causes 0, while a fall out of the world keeps the host's
    // damage. From 20 health a snowball, a blow of 7 and a void hit of 3 leave 20 - 2 - 0 - 3 =
    // 15.
    if (hit.damageType != DamageType::outOfWorld)
        hit.damage = hit.damageType == DamageType::thrown ? snowballDamage : 0;
    return true;
}

void GameMatch::onPlayerDie(GamePlayer& player, GamePlayer* killer) {
    if (killer) scoring.onKill(*killer);
    if (!phases.hasStartGame()) {
        player.dropOut();
        return player.overGame(msgGameOverDeath);
    }
    // The dead player goes out first and so keeps his score, and then the survivors step up. With
    // scores of 1, 2, 4 and 6 for 0 to 3 deaths, the first to die keeps 1, the next 2, the third
    // 4, and the last one standing has 6.
    if (player.isLife) onDie(player);
    ++curDeaths;
    for (const auto& survivor : players.where(&GamePlayer::isLife))
        survivor->survivalScore = config.snowball.scores.getScore(curDeaths);
    phases.ifGameOver();
}

void GameMatch::onDie(GamePlayer& player) {
    // He still counts for his team here, so even the death that decides the match is rewarded on its own.
    settlement.rewardEliminated(player, teams.getLifeTeams() == 1);
    player.dropOut();
    room.host().match().broadCastPlayerLifeStatus(player.userId, false);
}

// A departure does not raise the number of deaths, so the survivors' scores stay as they are.
void GameMatch::onPlayerQuit(GamePlayer& player) {
    player.dropOut();
    settlement.onQuit(player);
    phases.ifGameOver();
}

} // namespace gamelayer::g1011
