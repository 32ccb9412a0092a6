/*
 * Holds each user's client info and his batch of waiting events. The info must be added first,
 * because events of a user without it are dropped. A periodic trySendEvents sends the batches that
 * are old or full enough, and forceSendEvents sends one at once. Removing a user discards what is
 * unsent, so a last send has to come before.
 */
#include "engine_server/analytics/GameAnalyticsCache.h"

#include <fmt/core.h>

#include "engine_base/LogUtil.h"
#include "engine_server/analytics/GameAnalytics.h"

namespace gamelayer::server {
namespace {

constexpr UnixTime batchSeconds = 120;
constexpr std::size_t batchSize = 20;
constexpr std::string_view defaultAppVersion = "1";

} // namespace

GameAnalyticsCache::GameAnalyticsCache(GameAnalytics& gameAnalytics, const Clock& time, const LogUtil& logUtil,
                                       std::string mainAppPackage, Random uuidSource)
    : owner(gameAnalytics), clock(time), log(logUtil), mainPackageName(std::move(mainAppPackage)), uuids(uuidSource) {}

void GameAnalyticsCache::addClientInfo(UserId userId, std::string_view clientInfo) {
    if (!clientInfo.empty()) log.hostLog(fmt::format("[ClientInfo][{}]:{}", userId.value(), clientInfo));
    ClientInfoCaches[userId] = {
        .clientInfo = analytics::makeClientInfo(clientInfo, userId, uuids.uuid(), owner.settings(), mainPackageName)};
    // Must follow the assignment: the start event comes back through addEventCache, which needs
    // the stored info.
    owner.sessionStart(userId);
}

const Value& GameAnalyticsCache::getClientInfo(UserId userId) const {
    // Static, so that the returned reference outlives the call.
    static const Value none;
    const auto found = ClientInfoCaches.find(userId);
    return found != ClientInfoCaches.end() ? found->second.clientInfo : none;
}

std::string GameAnalyticsCache::getAppVersion(UserId userId) const {
    return asText(member(getClientInfo(userId), "version_code")).value_or(std::string{defaultAppVersion});
}

std::string GameAnalyticsCache::getPackageName(UserId userId) const {
    return asText(member(getClientInfo(userId), "package_name")).value_or(mainPackageName);
}

void GameAnalyticsCache::addEventCache(UserId userId, Object event) {
    const Value& info = getClientInfo(userId);
    if (info.is_null()) return;
    // The event's own members stay, or a client could forge what the server reports of him.
    for (const auto& field : members(info)) event.emplace(field.key(), field.value());
    // Assigned rather than emplaced, so it replaces any client_ts from the event or the client
    // info.
    event["client_ts"] = owner.getClientTs();
    // The clock is read into the batch only when the user's entry is new; later events keep the
    // older time.
    EventCaches.try_emplace(userId, Batch{.time = clock.now()}).first->second.events.push_back(std::move(event));
}

bool GameAnalyticsCache::markSessionEnded(UserId userId) {
    const auto found = ClientInfoCaches.find(userId);
    return found != ClientInfoCaches.end() && !std::exchange(found->second.hasEnded, true);
}

void GameAnalyticsCache::trySendEvents() {
    const UnixTime now = clock.now();
    std::vector<UserId> due;
    for (auto& [userId, batch] : EventCaches) {
        // Five events wait until 120 seconds have passed, while twenty go with the next call.
        if (now - batch.time < batchSeconds && batch.events.size() < batchSize) continue;
        batch.time = now;
        due.push_back(userId);
    }
    // Sending happens after the walk, so nothing it calls can disturb the iteration.
    for (const UserId userId : due) forceSendEvents(userId);
}

void GameAnalyticsCache::forceSendEvents(UserId userId) {
    const auto found = EventCaches.find(userId);
    // The entry stays with an empty list and its time; sendEvents ignores an empty batch.
    if (found != EventCaches.end()) owner.sendEvents(userId, std::exchange(found->second.events, {}));
}

void GameAnalyticsCache::removeCache(UserId userId) {
    ClientInfoCaches.erase(userId);
    EventCaches.erase(userId);
}

} // namespace gamelayer::server
