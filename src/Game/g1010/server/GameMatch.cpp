/*
 * Runs a match from preparation to reward. The phases call back into the match to start it, on
 * every second of play and at its end, while the listeners bring in logins, moves, hits, deaths
 * and departures. Moves and seconds wear the floor away, and a fall out of the world ends a
 * player's run. The isLife flag ties these paths together: it decides who wears out floor and
 * earns points, and when nobody has it left, the match is decided.
 */
#include "Game/g1010/server/GameMatch.h"

#include <fmt/core.h>

#include "Game/common/match/SurvivalScoring.h"
#include "Game/common/phase/Countdown.h"
#include "engine_server/GameServer.h"
#include "engine_server/ReportManager.h"
#include "engine_server/RewardManager.h"
#include "engine_server/messages/MsgSender.h"
#include "engine_server/world/EngineWorld.h"
#include "host/server/HostApi.h"
#include "host/server/RulesApi.h"

namespace gamelayer::g1010 {

using common::ArenaPlayer;
using common::Hit;
namespace SurvivalScoring = common::SurvivalScoring;
using common::tipSeconds;

using namespace IMessages;

// Members are built in the order of their declaration, so config is ready when the phases read its
// times. The match is decided only when nobody is left alive, so a lone survivor plays on.
// Listeners are registered last, when all that their handlers use exists.
GameMatch::GameMatch(Room& matchRoom, const Field& configFile)
    : room(matchRoom),
      config(GameConfig::read(configFile)),
      tnt(room.host().require<host::TntApi>()),
      settlement(room,
                 {.isShownAsWinner = [](const ArenaPlayer& player, int rank) { return player.isLife || rank == 1; }}),
      phases(
          room,
          {.times = config.times,
           .prepareMatch = [this] { prepareMatch(); },
           .startMatch = [this] { startMatch(); },
           .isDecided = [this] { return getLifePlayer() == 0; },
           .endMatch = [this] { endMatch(); },
           .cleanPlayer = [this] { settlement.cleanPlayer(msgGameOverWin); }},
          {.prepareMessage = Messages::msgPvpEnableAfter, .everySecond = [this](Ticks ticks) { onGameTick(ticks); }}) {
    room.host().require<host::RulesApi>().setNeedFoodStats(false);
    // The platform keeps each player's longest run.
    room.reportManager().setRankType(ReportManager::RankType::Max);
    room.engineWorld().stopWorldTime();
    room.gameServer().setInitPos(config.initPos);
    registerListeners();
}

void GameMatch::prepareMatch() {
    room.msgSender().sendMsg(Messages::gamePrepareHint(config.times.prepareTime));
}

void GameMatch::startMatch() {
    settlement.startGame();
    // Must come before the roles are dealt, since a destroyer cannot be picked from an empty list.
    if (players.count() == 0) return phases.endForTooFew();
    phases.startPlay(Messages::gameStartHint());
    assignationRole();
}

void GameMatch::assignationRole() {
    auto pending = players.all();
    const auto destroyer = room.random().pick(pending);
    // Takes the destroyer out so that the loop does not deal him a second role. A lone player is
    // the destroyer.
    std::erase(pending, destroyer);
    destroyer->becomeRole(ROLE_DESTROYER);
    for (const auto& player : pending) player->becomeRole(ROLE_RUNNING_MAN);
}

void GameMatch::onGameTick(Ticks ticks) {
    // Moves trigger this as well, but when everybody stands still no move arrives, and only this
    // call opens the floor.
    removeFloorUnderIdlers();
    for (const auto& player : players.where(&GamePlayer::isLife)) {
        SurvivalScoring::onLifeTick(*player, ticks);
        player->appIntegral += 1;
    }
    // On seconds 1, 3, 5 and so on.
    if (ticks % 2 == 1) showGameData(ticks);
}

void GameMatch::showGameData(Ticks ticks) {
    // Index 0 takes those below all layers, who are counted but not shown. Players on layers 4, 4
    // and 2 are shown as 2, 0, 1, 0 from the top down.
    std::array<int, GameConfig::layers + 1> onLayer{};
    for (const auto& player : players.where(&GamePlayer::isLife)) ++onLayer[config.getFloorNum(player->height())];
    room.msgSender().sendBottomTipsToEach(players.all(), tipSeconds, [&](const GamePlayer& player) {
        const std::string ownLayer = fmt::format("{}F", config.getFloorNum(player.height()));
        return Messages::gameDataHint(onLayer[4], onLayer[3], onLayer[2], onLayer[1], ownLayer,
                                      static_cast<double>(ticks));
    });
}

void GameMatch::endMatch() {
    const auto survivors = players.where(&GamePlayer::isLife);
    room.msgSender().sendMsg(survivors.empty() ? msgNoWinner(TYPE_PLAYER)
                                               : Messages::msgWinnerInfo(survivors.back()->name));
    for (const auto& survivor : survivors) scoring.onWin(*survivor);
    // Whoever is shown as a winner, nobody gets a winner's experience.
    settlement.doReward({});
}

LoginAnswer GameMatch::onPlayerLogin(const host::ClientPeerPtr& peer) {
    return phases.admit<GamePlayer>(peer, config.initPos, tnt);
}

void GameMatch::onPlayerReady(const GamePlayer& player) {
    room.host().sounds().sendPlaySound(player.rakssid, Sound::Welcome);
    room.msgSender().sendMsgToTarget(player.rakssid, msgWelcomePlayer(Messages::gamename()));
}

bool GameMatch::onPlayerMove(GamePlayer* player, const Vector3& to) {
    // Recorded in every phase, so that the position is current when play starts. It must precede
    // the rest: wearOutFloor works on the new position, and the new time keeps the mover from
    // counting as idle.
    if (player) player->onMove(to);
    if (player && phases.hasStartGame()) {
        if (player->isLife) player->wearOutFloor();
        removeFloorUnderIdlers();
    }
    return true;
}

void GameMatch::removeFloorUnderIdlers() {
    for (const auto& player : players.where(&GamePlayer::isLife)) {
        if (player->isIdle()) player->removeFootBlocks();
    }
}

bool GameMatch::onPlayerHurt(const Hit<GamePlayer>& hit) const {
    // Only the fall out of the world does harm; blows and explosions still count as hits but take
    // no health.
    if (hit.damageType != DamageType::outOfWorld) hit.damage = 0;
    return true;
}

void GameMatch::onPlayerDie(GamePlayer& player, const GamePlayer* /*killer*/) {
    if (!phases.hasStartGame()) return player.overGame(msgGameOverDeath);
    // The flag is cleared even after the end of the game, but only the first death during play
    // goes on to a reward.
    if (!std::exchange(player.isLife, false) || phases.hasEndGame()) return;
    // Set before the reward, because the result shows this number in place of kills.
    player.secondsUntilOut = static_cast<int>(room.rewardManager().getGameRunningTime());
    // The dead player no longer counts here, so the last one to fall passes true.
    settlement.rewardEliminated(player, getLifePlayer() == 0);
    phases.ifGameOver();
}

void GameMatch::onPlayerQuit(const GamePlayer& player) {
    settlement.onQuit(player);
    phases.ifGameOver();
}

} // namespace gamelayer::g1010
