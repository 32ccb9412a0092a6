/*
 * Drives the rounds as a state machine on a ticking task and answers the server's events according
 * to the current state. The states go from waiting to running, game over and reset, and back to
 * waiting; each one measures its time from a tick noted when it was entered or when the wait
 * began. The two teams hold the scores and the rules of their own ground, and the event handlers
 * mostly ask both of them and combine the answers. When a round ends, the results are ranked and
 * sent while the counters still stand; the reset that clears them comes a phase later.
 */
#include "Game/g1005/server/GameMatch.h"

#include <algorithm>
#include <cmath>
#include <tuple>

#include "Game/common/match/SettlementItem.h"
#include "Game/common/phase/Countdown.h"
#include "engine_server/BaseMain.h"
#include "engine_server/GameServer.h"
#include "engine_server/messages/IMessages.h"
#include "engine_server/messages/MsgSender.h"
#include "engine_server/world/EngineWorld.h"
#include "host/server/HostApi.h"
#include "host/server/SignApi.h"

namespace gamelayer::g1005 {
namespace {

using namespace IMessages;
using namespace Messages;

/// A round waits so long after the second player came.
constexpr Ticks firstWait = 10;
constexpr int moveTipSeconds = 2;

std::string counter(const GameTeam& team, int value) {
    return team.color + std::to_string(value);
}

} // namespace

GameMatch::GameMatch(Room& matchRoom, const Field& configFile)
    : room(matchRoom),
      config(GameConfig::read(configFile)),
      gameTimeTask(
          room, [this] { curStatus = Status::WaitingPlayer; }, [this](Ticks ticks) { onTick(ticks); }),
      clanWar(room, room.baseMain().getVersion(), config.rewardAddr, room.random().fork()) {
    gameTimeTask.start();
    red.emplace(room, config, 1);
    blue.emplace(room, config, 2);
    // Players keep a reference to this map, whose pointers lead into the two optionals. Neither
    // team may therefore be emplaced again while a player exists.
    teams = {{1, &*red}, {2, &*blue}};
    room.gameServer().setInitPos(red->config.bornLoc);
    room.engineWorld().stopWorldTime();
    registerListeners();
}

std::string_view GameMatch::phase() const {
    switch (curStatus) {
        case Status::Init: return "Init";
        case Status::WaitingPlayer: return "WaitingPlayer";
        case Status::Running: return "Running";
        case Status::GameOver: return "GameOver";
        case Status::WaitingReset: return "WaitingReset";
    }
    return {};
}

/// Each test sees the status that the one before may have set, so a phase that ends hands over within the tick.
void GameMatch::onTick(Ticks ticks) {
    // Stored first, because the phase functions and the login handler take the time from curTick
    // and not from an argument.
    curTick = ticks;
    if (curStatus == Status::WaitingPlayer) ifGameStart();
    if (curStatus == Status::Running) ifGameOver();
    if (curStatus == Status::GameOver) ifTelportEnd();
    if (curStatus == Status::WaitingReset) ifResetEnd();
    // The texts are written for every team in the configuration, also for those beyond the two
    // that play.
    if (ticks % 10 == 0) {
        auto& signs = room.host().require<host::SignApi>();
        for (const TeamConfig& team : config.teams)
            signs.resetSignText(team.signPos, 1, signText(room.baseMain().isChina()));
    }
}

// The wait must be exceeded, not just reached: if it began at tick 50, tick 60 gives 10 and is
// refused, and tick 61 may start the round. A reset leaves gameFirstTick alone, so a later round
// normally needs no new wait.
void GameMatch::ifGameStart() {
    if (room.playerManager().isPlayerEnough(config.startPlayers) && curTick - gameFirstTick > firstWait) startGame();
}

void GameMatch::startGame() {
    allowPvp = true;
    gameStartTick = curTick;
    curStatus = Status::Running;
    room.msgSender().sendMsg(msgGameStart());
    room.msgSender().sendMsg(msgFlagWarStart());
    room.host().match().sendGameStatus(everyone, GameStatus::Running);
}

void GameMatch::ifGameOver() {
    if (curTick % 2 == 0) {
        room.msgSender().sendBottomTips(
            common::tipSeconds,
            msgTeamCounters(counter(*red, red->flags), counter(*blue, blue->flags), counter(*red, red->kills),
                            counter(*blue, blue->kills), counter(*red, red->curPlayers),
                            counter(*blue, blue->curPlayers), counter(*red, red->score), counter(*blue, blue->score)));
    }
    // One tick counts as one second. With a gameTime of 10 the round has 600 seconds; after 60
    // ticks 540 are left, the remainder by 60 is 0 and the hint says 9 minutes. At 0 the second
    // condition keeps the hint back and the round ends.
    const double seconds = config.gameTime * 60 - static_cast<double>(curTick - gameStartTick);
    if (std::fmod(seconds, 60) == 0 && seconds / 60 > 0)
        room.msgSender().sendMsg(msgGameEndTimeHint(seconds / 60, UNIT_MINUTE));
    if (seconds <= 0) endGame();
}

// The order matters: the winner is found first because the settlement and the records both need
// it, and getReward posts what addRecords has just collected. All of this reads counters that
// resetGame will clear.
void GameMatch::endGame() {
    allowPvp = false;
    gameOverTick = curTick;
    curStatus = Status::GameOver;
    const GameTeam& winner = getWinTeam();
    room.msgSender().sendMsg(msgWinnerInfo(winner.getDisplayName()));
    sendGameSettlement(winner);
    clanWar.addRecords(players.all(), winner);
    clanWar.getReward();
}

// Tuples compare from left to right, so a later value decides only when the earlier ones are
// equal; deaths are negated so that fewer is better. Two flags and no kills make 80 points, as do
// eight kills and no flags, and then the flags decide. If all five values are equal, the winner is
// drawn at random.
GameTeam& GameMatch::getWinTeam() {
    const auto standing = [](const GameTeam& team) {
        return std::tuple{team.score, team.flags, team.kills, -team.dies, team.curPlayers};
    };
    if (standing(*red) != standing(*blue)) return standing(*red) > standing(*blue) ? *red : *blue;
    return team(room.random().between(1, 2));
}

// Shows the seconds left until the reset, including the last one at 0. A gameOverTime of 0 resets
// in the very tick in which the round ended.
void GameMatch::ifTelportEnd() {
    const double seconds = config.gameOverTime - static_cast<double>(curTick - gameOverTick);
    room.msgSender().sendBottomTips(common::tipSeconds, msgGameOverHint(seconds));
    if (seconds <= 0) resetGame();
}

// Clears the kill feed, the players and the teams, but nobody leaves his team: the teams' head
// counts stay as they are. gameTelportTick must be set here, since ifResetEnd runs later in the
// same tick and counts from it.
void GameMatch::resetGame() {
    firstKill = false;
    lastKiller.clear();
    lastKillerKills = 0;
    for (const auto& player : players.all()) player->reset();
    red->reset();
    blue->reset();
    room.host().match().resetMap();
    gameTelportTick = curTick;
    curStatus = Status::WaitingReset;
    room.host().match().sendGameStatus(everyone, GameStatus::Waiting);
    room.msgSender().sendMsg(msgGameResetHint());
    room.msgSender().sendMsg(msgGameStartTimeHint(config.resetTime, UNIT_SECOND));
}

void GameMatch::ifResetEnd() {
    const double seconds = config.resetTime - static_cast<double>(curTick - gameTelportTick);
    // Rounded up, so that a wait of some seconds and a half plays the sharper tick only from 3 seconds on.
    if (seconds >= 1 && seconds <= common::lastSeconds)
        common::countAloud(room, static_cast<int>(std::ceil(seconds)), msgGameStartTimeHint(seconds, UNIT_SECOND));
    if (seconds <= 0) {
        curStatus = Status::WaitingPlayer;
        // Asked here as well because onTick has already passed its test for WaitingPlayer;
        // otherwise the next round could start one tick later at the earliest.
        ifGameStart();
    }
}

// Best player first, by the same order of merit as the teams. The user id comes last and settles
// full ties, the greater id first, so the ranks don't depend on the order of the player list.
std::vector<std::shared_ptr<GamePlayer>> GameMatch::sortPlayerRank() const {
    auto ranking = players.all();
    std::ranges::stable_sort(ranking, std::greater{}, [](const auto& player) {
        return std::tuple{player->score, player->flags, player->kills, -player->dies, player->userId};
    });
    return ranking;
}

void GameMatch::sendGameSettlement(const GameTeam& winner) const {
    const auto ranking = sortPlayerRank();
    Array items;
    for (std::size_t index = 0; index < ranking.size(); ++index) {
        const GamePlayer& player = *ranking[index];
        items.push_back(common::settlementItem(player, static_cast<int>(index) + 1, player.isIn(winner),
                                               /*hasAdSwitch*/ false));
    }
    common::sendGameSettlement(room, {ranking.begin(), ranking.end()}, items, /*flag*/ false);
}

// The wait starts again whenever the count has dropped to one and somebody else logs in.
LoginAnswer GameMatch::onPlayerLogin(const host::ClientPeerPtr& peer) {
    auto player = makePlayer<GamePlayer>(room, peer, config, teams);
    room.host().sounds().sendPlaySound(player->rakssid, Sound::Login);
    // He is not registered yet: this is the second player, who starts the wait for a round.
    if (players.count() == 1) gameFirstTick = curTick;
    return {.player = player};
}

void GameMatch::onPlayerReady(const GamePlayer& player) {
    room.msgSender().sendMsgToTarget(player.rakssid, msgWelcomePlayer(gamename()));
}

// Unlike GamePlayer::reset, this leaves the counters of the round and the food level as they are.
void GameMatch::onPlayerRespawn(GamePlayer& player) {
    player.teleInitPos();
    player.resetInv();
}

// Outside a round the answer is no even for damage without a source, as allowPvp is tested first.
// Team mates can't hurt each other, but the team test doesn't cover a player without a team. A
// permitted hit from a source does at least 1: 0.4 becomes 1, while 3 stays 3.
bool GameMatch::onPlayerHurt(const common::Hit<GamePlayer>& hit) const {
    if (!allowPvp) return false;
    if (!hit.hasSource) return true;
    if (hit.hurt && hit.attacker && hit.hurt->team() && hit.hurt->team() == hit.attacker->team()) return false;
    hit.damage = std::max(hit.damage, 1.0);
    return true;
}

void GameMatch::onPlayerDie(GamePlayer& dead, GamePlayer* killer) {
    if (killer) {
        room.msgSender().sendMsg(msgPlayerKillPlayer(dead.getDisplayName(), killer->getDisplayName()));
        const std::string killerName = killer->getDisplayName();
        if (!firstKill) {
            firstKill = true;
            room.msgSender().sendMsg(msgFirstKill(killerName));
        }
        // A streak ends only when someone else kills, not when its owner dies. The thresholds are
        // tested from the top, or 5 would already match the test for 3: the second kill in a row
        // announces a double, the third and fourth a triple, and the fifth and later ones five.
        if (lastKiller == killer->name) {
            ++lastKillerKills;
            if (lastKillerKills >= 5)
                room.msgSender().sendMsg(msgFiveKill(killerName));
            else if (lastKillerKills >= 3)
                room.msgSender().sendMsg(msgThirdKill(killerName));
            else if (lastKillerKills == 2)
                room.msgSender().sendMsg(msgDoubleKill(killerName));
        } else {
            lastKiller = killer->name;
            lastKillerKills = 1;
        }
        killer->onKill();
    }
    dead.onDie();
}

// A player without a team may go anywhere. For the others the own flag area and the enemy's born
// area are closed at all times, and whenever no round is running, which includes game over and
// reset, they must stay in their own born area.
bool GameMatch::onPlayerMove(const GamePlayer* player, const Vector3& to) const {
    if (!player || !player->team()) return true;
    const GameTeam& own = *player->team();
    const Vector3i position = VectorUtil::toVector3i(to);
    if (own.locInFlagArea(position)) {
        room.msgSender().sendMsgToTarget(player->rakssid, msgOwnFlagArea());
        return false;
    }
    if (otherTeam(own).locInBornArea(position)) {
        room.msgSender().sendMsgToTarget(player->rakssid, msgEnemyBornArea());
        return false;
    }
    if (!isGameStart() && !own.locInBornArea(position)) {
        room.msgSender().sendBottomTipsToTarget(player->rakssid, moveTipSeconds, msgStayInBornArea());
        return false;
    }
    return true;
}

// Both teams are asked, since each one ignores chests outside its own areas and remembers by
// itself which it has filled.
void GameMatch::onChestOpen(const Vector3i& position, host::ChestInventory& chest) {
    red->onChestOpen(position, chest);
    blue->onChestOpen(position, chest);
}

// Keeps players from taking the flags out of their own team's chests; an unknown connection is
// refused.
bool GameMatch::onPlayerExchangeItem(Rakssid rakssid, const Vector3i& chestPos) const {
    const auto player = players.byRakssid(rakssid);
    if (!player) return false;
    return !player->team() || !player->team()->locInFlagArea(chestPos);
}

bool GameMatch::onBlockBreak(const Vector3i& position) const {
    return isGameStart() && !red->isOwnGround(position) && !blue->isOwnGround(position);
}

/// A flag counts for the team that owns the platform, whoever sets it; only its own members get the credit.
bool GameMatch::onBlockPlace(Rakssid rakssid, int itemId, int meta, const Vector3i& position) {
    const auto placer = players.byRakssid(rakssid);
    if (!placer) return false;
    // Both calls are made before anything is decided, because they also score: a blue player who
    // sets a fitting flag on a red platform still earns red the points.
    const GameTeam::Placing onRed = red->onBlockPlace(itemId, meta, position);
    const GameTeam::Placing onBlue = blue->onBlockPlace(itemId, meta, position);
    // Both marks are needed: an ordinary block may be placed without being a flag, and a refused
    // block on a platform is marked as a flag without being allowed.
    const auto creditsPlacer = [&](const GameTeam& team, const GameTeam::Placing& placing) {
        return placer->isIn(team) && placing.canPlace && placing.isPlaceFlag;
    };
    if (creditsPlacer(*red, onRed) || creditsPlacer(*blue, onBlue)) {
        placer->onPlaceFlag();
        return true;
    }
    return onRed.canPlace && onBlue.canPlace;
}

} // namespace gamelayer::g1005
