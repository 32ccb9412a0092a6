/*
 * Runs a match in which the last one alive on the floor wins. The phases drive it through the
 * callbacks given in the constructor: prepare, start, a tick each second, end and clean-up. Events
 * from the room change the players in between, and deaths and logouts ask the phases whether the
 * match is over. Whether a player is still in is held in his isLife.
 */
#include "Game/g1007/server/GameMatch.h"

#include <fmt/core.h>

#include "Game/common/match/SurvivalScoring.h"
#include "Game/common/phase/Countdown.h"
#include "engine_base/define/ItemID.h"
#include "engine_server/GameServer.h"
#include "engine_server/messages/MsgSender.h"
#include "engine_server/world/EngineWorld.h"
#include "host/server/HostApi.h"

namespace gamelayer::g1007 {

using common::Hit;
namespace SurvivalScoring = common::SurvivalScoring;
using common::tipSeconds;

using namespace IMessages;

// Members are set up in the order of the class, so the configuration is read before the places and
// the phases that use it. Listeners come last, when everything they touch exists.
GameMatch::GameMatch(Room& matchRoom, const Field& configFile)
    : room(matchRoom),
      config(GameConfig::read(configFile)),
      phases(room,
             {.times = config.times,
              .prepareMatch = [this] { prepareMatch(); },
              .startMatch = [this] { startMatch(); },
              .isDecided = [this] { return getLifePlayer() <= 1; },
              .endMatch = [this] { endMatch(); },
              .cleanPlayer = [this] { cleanPlayer(); }},
             {.everySecond = [this](Ticks ticks) { onGameTick(ticks); }}) {
    room.gameServer().setInitPos(config.initPos.front());
    room.engineWorld().stopWorldTime();
    registerListeners();
}

// The flag stays set, so whoever becomes ready after this goes straight into the arena.
void GameMatch::prepareMatch() {
    room.msgSender().sendMsg(msgReadyHint(config.times.prepareTime));
    for (const auto& player : players.all()) player->enterArena();
    isPrepareGame = true;
}

void GameMatch::startMatch() {
    settlement.startGame();
    // Counted once here, as the fixed second number of the tips; later leavers lower only the
    // first.
    totalPlayers = players.count();
    if (totalPlayers <= 1) return phases.endForTooFew();
    phases.startPlay(msgGameStart());
}

void GameMatch::onGameTick(Ticks ticks) {
    // Only the living earn points, and they do so before the tips below show the score. The tips
    // go to the fallen as well.
    for (const auto& player : players.where(&GamePlayer::isLife)) SurvivalScoring::onLifeTick(*player, ticks);

    const std::string present = fmt::format("{}/{}", players.count(), totalPlayers);
    const auto secondsLeft = static_cast<double>(config.times.gameTime - ticks);
    room.msgSender().sendBottomTipsToEach(players.all(), tipSeconds, [&](const GamePlayer& player) {
        return Messages::msgGameData(present, secondsLeft, player.score);
    });
}

void GameMatch::endMatch() {
    const auto survivors = players.where(&GamePlayer::isLife);
    // Nobody left and several left are both a match without a winner.
    const bool hasWinner = survivors.size() == 1;
    room.msgSender().sendMsg(hasWinner ? msgWinnerInfo(survivors.front()->name) : msgNoWinner(TYPE_PLAYER));
    // When the time runs out, all who are left get the points for a win, though none is the winner.
    for (const auto& survivor : survivors) scoring.onWin(*survivor);
    settlement.doReward(hasWinner ? std::set{survivors.front()->userId} : std::set<UserId>{});
}

void GameMatch::cleanPlayer() {
    // One message for the whole room: if a single player is left, the losers get the winning form
    // too.
    settlement.cleanPlayer(getLifePlayer() == 1 ? msgGameOverWin : msgGameOver);
}

LoginAnswer GameMatch::onPlayerLogin(const host::ClientPeerPtr& peer) {
    return phases.admit<GamePlayer>(peer, waitingPlaces, arenaPlaces);
}

void GameMatch::onPlayerReady(GamePlayer& player) {
    room.msgSender().sendMsgToTarget(player.rakssid, msgWelcomePlayer(Messages::gamename()));
    if (isPrepareGame) player.enterArena();
    room.host().sounds().sendPlaySound(player.rakssid, Sound::Welcome);
}

void GameMatch::onEntityHit(int itemId, const Vector3& position) {
    // The fractions are cut off: a hit at (-0.9, 63.9, 5.5) takes away block (0, 63, 5).
    if (phases.hasStartGame() && itemId == ItemID::ARROW)
        room.engineWorld().setBlockToAir(VectorUtil::toVector3i(position));
}

bool GameMatch::onPlayerHurt(const Hit<GamePlayer>& hit) const {
    if (!phases.hasStartGame()) return false;
    // Of 6 points of damage a thrown item does 1.2, an arrow 2 and a fall out of the world all 6,
    // so the floor decides and not the shots.
    if (hit.damageType != DamageType::outOfWorld) hit.damage /= hit.damageType == DamageType::thrown ? 5 : 3;
    return true;
}

void GameMatch::onPlayerDie(GamePlayer& player, GamePlayer* killer) {
    if (!phases.hasStartGame()) return player.overGame(msgGameOverDeath);
    // The exchange lets a player be eliminated only once, and clears his flag before the living
    // are counted, so he is not among them.
    if (std::exchange(player.isLife, false)) settlement.rewardEliminated(player, getLifePlayer() == 1);
    ++curDeaths;
    // Everybody's kills are the deaths so far; the killer's own credit is the point below.
    for (const auto& each : players.all()) each->kills = curDeaths;
    if (killer) killer->appIntegral += 1;
    phases.ifGameOver();
}

void GameMatch::onPlayerQuit(GamePlayer& player) {
    player.releasePlaces();
    settlement.onQuit(player);
    phases.ifGameOver();
}

} // namespace gamelayer::g1007
