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

GameAnalyticsCache::GameAnalyticsCache(GameAnalytics& owner, const Clock& time, const LogUtil& logUtil,
                                       std::string mainAppPackage, Random uuidSource)
    : analytics(owner), clock(time), log(logUtil), mainPackageName(std::move(mainAppPackage)), uuids(uuidSource) {}

void GameAnalyticsCache::addClientInfo(UserId userId, std::string_view clientInfo) {
    if (!clientInfo.empty()) log.hostLog(fmt::format("[ClientInfo][{}]:{}", userId.value(), clientInfo));
    auto sent = tryParseJson(clientInfo);
    Object info = sent && sent->is_object() ? std::move(sent->get_object()) : defaultClientInfo(userId);
    info["v"] = 2;
    info["sdk_version"] = "rest api v2";
    info["session_id"] = uuids.uuid();
    info["custom_01"] = analytics.getCustom01();
    info["custom_02"] = analytics.getCustom02();
    ClientInfoCaches[userId] = {.clientInfo = std::move(info)};
    analytics.sessionStart(userId);
}

Object GameAnalyticsCache::defaultClientInfo(UserId userId) const {
    return {
        {"device", "unknown"},
        {"user_id", userId.text()},
        {"os_version", "android 4.4.4"},
        {"manufacturer", "lenovo"},
        {"platform", "android"},
        {"session_num", 1},
        {"version_code", defaultAppVersion},
        {"package_name", mainPackageName},
    };
}

const Value& GameAnalyticsCache::getClientInfo(UserId userId) const {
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
    event["client_ts"] = analytics.getClientTs();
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
        if (now - batch.time < batchSeconds && batch.events.size() < batchSize) continue;
        batch.time = now;
        due.push_back(userId);
    }
    for (const UserId userId : due) forceSendEvents(userId);
}

void GameAnalyticsCache::forceSendEvents(UserId userId) {
    const auto found = EventCaches.find(userId);
    if (found != EventCaches.end()) analytics.sendEvents(userId, std::exchange(found->second.events, {}));
}

void GameAnalyticsCache::removeCache(UserId userId) {
    ClientInfoCaches.erase(userId);
    EventCaches.erase(userId);
}

} // namespace gamelayer::server
