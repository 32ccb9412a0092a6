/*
 * Collects what happened to each user and posts it to the platform in batches. The `report`
 * methods find or make the user's record in one of two lists, one for game results and one for
 * entries, and change it there. `tryReportGameData` posts both, though entries may be held back
 * until a batch is worth sending. Posting empties a list, so later reports begin new records. Once
 * the server counts as closing, no report is accepted any more, but records already collected can
 * still be posted.
 */
#include "engine_server/ReportManager.h"

#include <algorithm>

#include "engine_server/BaseMain.h"
#include "engine_server/GameServer.h"
#include "engine_server/RewardManager.h"
#include "engine_server/analytics/GameAnalytics.h"
#include "engine_server/player/BasePlayer.h"
#include "engine_server/player/PlayerManager.h"
#include "engine_server/web/WebService.h"
#include "host/EngineApi.h"

namespace gamelayer::server {
namespace {

// Entries wait until five users have gathered or thirty seconds have passed since the last post,
// whichever comes first.
constexpr std::size_t enterBatchSize = 5;
constexpr UnixTime enterBatchSeconds = 30;

} // namespace

ReportManager::ReportManager(const host::EngineApi& engineApi, const Clock& time, GameTypes& gameTypes,
                             const GameServer& gameServer, const PlayerManager& playerManager, WebService& webService,
                             GameAnalytics& gameAnalytics, RewardManager& rewardManager)
    : engine(engineApi),
      clock(time),
      types(gameTypes),
      server(gameServer),
      players(playerManager),
      web(webService),
      tracking(gameAnalytics),
      lastEnterPost(time.now()) {
    // The lock limits the round ID to one record per user, so it must be released when a new round
    // starts.
    rewardManager.roundStartEvent.registerCallBack([this] { clearRoundIdLock(); });
}

// `makeRecord` reads this text when it makes a record, so set it before the first report.
void ReportManager::setGameType(std::string_view gameType) {
    types.report = gameType;
}

// Works for a user who is no longer registered too; he then counts as not playing an indie game.
ReportManager::Record ReportManager::makeRecord(UserId userId) const {
    const PlayerPtr player = players.getPlayerByUserId(userId);
    return {
        .userId = userId,
        .gameId = types.report,
        .isIndieGame = player && player->enableIndie,
        .appVersion = tracking.cache().getAppVersion(userId),
        .packageName = tracking.cache().getPackageName(userId),
        .engineVersion = engine.getEngineVersion(),
    };
}

// Null once the server is closing, so callers must test it. Use the pointer at once and do not
// keep it, since a post empties the list.
ReportManager::Record* ReportManager::getUserReportCache(UserId userId) {
    if (server.isCloseServer()) return nullptr;
    const auto found = std::ranges::find(gameReports, userId, &Record::userId);
    if (found != gameReports.end()) return &*found;
    Record& record = gameReports.emplace_back(makeRecord(userId));
    // The insertion succeeds only for the user's first record under the lock. If that has been
    // posted and he gets another in the same round, the second carries no round ID.
    if (roundIdLock.emplace(userId, web.getRoundId()).second) record.roundId = web.getRoundId();
    return &record;
}

ReportManager::Record* ReportManager::getUserEnterCache(UserId userId) {
    if (server.isCloseServer()) return nullptr;
    const auto found = std::ranges::find(enterReports, userId, &Record::userId);
    return found != enterReports.end() ? &*found : &enterReports.emplace_back(makeRecord(userId));
}

// Kills, time and integral add up within a record, whereas a later rank replaces the earlier one.
void ReportManager::reportUserKill(UserId userId, int kill) {
    if (Record* record = getUserReportCache(userId)) record->kill += kill;
}

void ReportManager::reportUserTime(UserId userId, UnixTime seconds) {
    if (Record* record = getUserReportCache(userId)) record->meanTime += seconds;
}

void ReportManager::reportUserRank(UserId userId, int rank) {
    if (Record* record = getUserReportCache(userId)) record->rank = rank;
}

void ReportManager::reportUserCount(UserId userId) {
    if (Record* record = getUserReportCache(userId)) record->isCount = true;
}

void ReportManager::reportUserWin(UserId userId) {
    if (Record* record = getUserReportCache(userId)) record->isWin = true;
}

void ReportManager::reportUserIntegral(UserId userId, double integral) {
    if (Record* record = getUserReportCache(userId)) {
        record->integral += integral;
        record->type = rankType;
    }
}

void ReportManager::reportUserEnter(UserId userId) {
    if (Record* record = getUserEnterCache(userId)) record->isEnter = true;
}

// Values of 0 or less mean that there is nothing to report. Kills 3, rank 0 and count 1 add three
// kills and set the count mark, but leave an earlier rank as it is.
void ReportManager::reportUserData(UserId userId, int kills, int rank, int isCount) {
    if (kills > 0) reportUserKill(userId, kills);
    if (rank > 0) reportUserRank(userId, rank);
    if (isCount > 0) reportUserCount(userId);
}

void ReportManager::onPlayerLogout(BasePlayer& player) {
    // `inGameTime` is a moment, not a length: a start at 1000 and a logout at 1600 give 600
    // seconds.
    const UnixTime seconds = clock.now() - player.inGameTime;
    tracking.sessionEnd(player.userId, seconds);
    reportUserTime(player.userId, seconds);
    if (player.appIntegral > 0) reportUserIntegral(player.userId, player.appIntegral);
    // Cleared once handed over, so that the same points cannot be added twice.
    player.appIntegral = 0;
}

void ReportManager::tryReportGameData() {
    tryReportEnterData();
    if (!gameReports.empty()) post(gameReports);
}

// There is no timer here, so the thirty seconds are noticed only at the next call. Two entries
// twelve seconds after the last post stay waiting; a closing server sends them regardless.
void ReportManager::tryReportEnterData() {
    if (enterReports.empty()) return;
    const UnixTime now = clock.now();
    if (server.isCloseServer() || enterReports.size() >= enterBatchSize || now - lastEnterPost >= enterBatchSeconds) {
        post(enterReports);
        lastEnterPost = now;
    }
}

void ReportManager::post(Records& records) {
    Array list;
    // The list is emptied before the request is made, and the loop keeps the old records alive
    // until it ends.
    for (const Record& record : std::exchange(records, {})) {
        Object entry{
            {"userId", record.userId.value()},
            {"gameId", record.gameId},
            {"kill", record.kill},
            {"rank", record.rank},
            {"meanTime", record.meanTime},
            {"integral", record.integral},
            {"type", static_cast<int>(record.type)},
            {"isIndieGame", record.isIndieGame ? 1 : 0},
            {"appVersion", record.appVersion},
            {"packageName", record.packageName},
            {"engineVersion", record.engineVersion},
        };
        // These fields are left out when unset, rather than sent as 0 or null.
        if (record.roundId) entry["roundId"] = *record.roundId;
        if (record.isCount) entry["isCount"] = 1;
        if (record.isWin) entry["isWin"] = 1;
        if (record.isEnter) entry["isEnter"] = 1;
        list.push_back(std::move(entry));
    }
    web.GetReportList(std::move(list));
}

} // namespace gamelayer::server
