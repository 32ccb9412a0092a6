/*
 * Takes a player from his spawn to his settlement. `init` resets and places him, then kills, a win
 * and time alive add to his score and to the counters kept under `ScoreID`. His first death fixes
 * his rank from the number still living and, once the match has started, leads into the reward
 * path. That path asks for his reward through a callback, which finds him again by user id, since
 * he may be gone by then.
 */
#include "Game/g1016/server/GamePlayer.h"

#include "Game/common/match/SettlementItem.h"
#include "Game/g1016/server/GameMatch.h"
#include "engine_server/ReportManager.h"
#include "engine_server/RewardManager.h"
#include "engine_server/ScoreID.h"
#include "engine_server/exp/UserExpManager.h"
#include "host/server/HostApi.h"

namespace gamelayer::g1016 {

namespace {

constexpr int fullFood = 20;
constexpr double maxHealth = 100;
constexpr double winIntegral = 10;
constexpr double killIntegral = 1;

} // namespace

void GamePlayer::init() {
    initStaticAttr(0);
    reset();
    room.reportManager().reportUserEnter(userId);
}

// Leaves `rank`, `lifeTime` and `standTime` untouched; they hold their initial 0 until something
// else sets them.
void GamePlayer::reset() {
    isLife = true;
    score = 0;
    kills = 0;
    teleInitPos();
    clearInv();
    resetFood();
    changeMaxHealth(maxHealth);
    scorePoints[ScoreID::KILL] = 0;
    scorePoints[ScoreID::LIVE] = 0;
    setShowName(buildShowName());
}

void GamePlayer::teleInitPos() {
    const auto& areas = match.config.initPosArea;
    // The draw is compared with each area's id, not its index. Ids must therefore run from 1 to
    // the number of areas; a draw that no area carries leaves him where he is.
    const int drawn = room.random().between(1, static_cast<int>(areas.size()));
    for (const SpawnArea& spawn : areas) {
        if (spawn.id != drawn) continue;
        const common::Area& box = spawn.area;
        const double x = drawWithin(room.random(), box.min.x, box.max.x);
        const double z = drawWithin(room.random(), box.min.z, box.max.z);
        teleportPos({x, box.max.y, z});
    }
}

void GamePlayer::resetFood() {
    setFoodLevel(fullFood);
}

void GamePlayer::onKill() {
    ++kills;
    score += ScoreConfig::KILL_SCORE;
    scorePoints[ScoreID::KILL] += 1;
    appIntegral += killIntegral;
}

void GamePlayer::onDie() {
    if (!isLife) return;
    // Cleared before the count below, so that he is not among the living.
    isLife = false;
    const int living = match.getLifePlayer();
    // With three alive, the first to die sees two living and is ranked 3; the next sees one and is
    // ranked 2.
    rank = living + 1;
    room.host().match().broadCastPlayerLifeStatus(userId, false);
    // Before the start the match's list settles him: the start clears the rewards given so far.
    if (match.hasStartGame) reward(false, rank, living == 1);
}

void GamePlayer::onWin() {
    room.reportManager().reportUserWin(userId);
    score += ScoreConfig::WIN_SCORE;
    appIntegral += winIntegral;
}

void GamePlayer::onLifeTick(Ticks elapsed) {
    // Second 0 is a multiple of ten too, but earns nothing: after 25 seconds he has two points,
    // for seconds 10 and 20.
    if (!isLife || elapsed == 0) return;
    scorePoints[ScoreID::LIVE] += 1;
    score += ScoreConfig::LIFE_SCORE;
}

void GamePlayer::onQuit() {
    const bool isFinished = room.rewardManager().isUserRewardFinish(userId);
    // A player who leaves before any placing is reported with rank 0.
    room.reportManager().reportUserData(userId, kills, rank, isFinished ? 1 : 0);
}

void GamePlayer::reward(bool isWin, int placing, bool isEnd) {
    // Comes first, so that a settled player gets neither the experience nor the sound again.
    if (room.rewardManager().isUserRewardFinish(userId)) return;
    room.userExpManager().addUserExp(userId, isWin);
    room.host().sounds().sendPlaySound(rakssid, isWin ? Sounds::win : Sounds::loss);
    // With one player left the match ends at once, and its list rewards him by his ranking.
    if (isEnd) return;
    // The reply may come after he has left, or after the match is over: then the match's result shows him.
    room.rewardManager().getUserReward(userId, placing, [&match = match, id = userId](const Value&) {
        if (match.isGameOver()) return;
        if (const auto rewarded = match.players.byUserId(id)) rewarded->sendPlayerSettlement();
    });
}

void GamePlayer::sendPlayerSettlement() const {
    common::sendPersonalSettlement(room, *this, rank, false);
}

} // namespace gamelayer::g1016
