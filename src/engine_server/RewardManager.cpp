/*
 * Settles a round's rewards through the web service. Starting a round stores the player count and
 * the time and asks for a new round id, and each rank settlement is then built from these. The
 * queue, the single request and the gold request share one set of marked users, so the first of
 * them to reach a user shuts out the others until the next start or until his mark is removed.
 */
#include "engine_server/RewardManager.h"

#include "engine_base/util/DateUtil.h"
#include "engine_server/BaseMain.h"
#include "engine_server/player/BasePlayer.h"
#include "engine_server/player/PlayerManager.h"
#include "engine_server/web/WebService.h"

namespace gamelayer::server {
namespace {

constexpr int StandardNum = 10;
/// How long a round counts as having run if the mode started none.
constexpr UnixTime assumedSeconds = 60;

} // namespace

RewardManager::RewardManager(const Clock& time, const LogUtil& log, GameTypes& gameTypes,
                             const PlayerManager& playerManager, WebService& webService)
    : roundStartEvent(log), clock(time), types(gameTypes), players(playerManager), web(webService) {}

void RewardManager::setGameType(std::string_view gameType) {
    types.reward = gameType;
}

const std::string& RewardManager::getGameType() const {
    return types.reward;
}

void RewardManager::startGame() {
    StartPlayerCount = players.getPlayerCount();
    StartGameTime = clock.now();
    RewardHistory.clear();
    web.initGameId();
    roundStartEvent.invoke();
}

int RewardManager::getStartPlayerCount() const {
    return StartPlayerCount.value_or(players.getPlayerCount());
}

UnixTime RewardManager::getStartGameTime() const {
    // The fallback moves with the clock, so until a round starts the running time comes out as 60
    // however long the server has been up.
    return StartGameTime.value_or(clock.now() - assumedSeconds);
}

Object RewardManager::settlementOf(std::optional<int> rank) const {
    return {
        {"recordId", web.getRoundId()},      {"rank", rank.value_or(BasePlayer::defaultRank)},
        {"duration", getGameRunningTime()},  {"standardNum", StandardNum},
        {"totalNum", getStartPlayerCount()}, {"startTime", DateUtil::getDateString(clock, getStartGameTime())},
    };
}

void RewardManager::addRewardQueue(UserId userId, std::optional<int> rank) {
    // The first rank stands: a second call for a marked user is dropped and does not replace the
    // queued one.
    if (mark(userId)) WaitRewardCache.push_back({userId, rank});
}

void RewardManager::getQueueReward(Settled func) {
    if (WaitRewardCache.empty()) {
        if (func) func("");
        return;
    }
    const Object common = settlementOf({});
    Array list;
    // The exchange empties the queue before the request goes out, so whoever is queued from the
    // reply waits for the next list. Each entry starts from the shared settlement with the default
    // rank: queued ranks of 2 and none give 2 and the default.
    for (const QueuedRank& queued : std::exchange(WaitRewardCache, {})) {
        Object entry = common;
        if (queued.rank) entry["rank"] = *queued.rank;
        entry["userId"] = queued.userId.value();
        entry["gameId"] = types.reward;
        list.push_back(std::move(entry));
    }
    web.GetRewardList(std::move(list), std::move(func));
}

void RewardManager::getUserReward(UserId userId, std::optional<int> rank, Settled func) {
    // Marked before the request is sent, so a second call while the reply is still pending gets
    // null and sends nothing.
    if (mark(userId)) {
        web.GetReward(userId, settlementOf(rank), std::move(func));
    } else if (func) {
        func(nullptr);
    }
}

void RewardManager::getUserGoldReward(UserId userId, double gold, Settled func) {
    if (mark(userId)) {
        web.GetGoldReward(userId, gold, std::move(func));
    } else if (func) {
        func(nullptr);
    }
}

} // namespace gamelayer::server
