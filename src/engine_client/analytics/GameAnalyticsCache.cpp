#include "engine_client/analytics/GameAnalyticsCache.h"

#include "host/client/AnalyticsApi.h"
#include "host/client/AppApi.h"
#include "host/client/ClientHostApi.h"
#include "host/client/GameApi.h"

namespace gamelayer::client {
namespace {

constexpr int batchSeconds = 10;
constexpr std::size_t batchSize = 10;

} // namespace

void GameAnalyticsCache::initClientInfo() {
    clientInfo =
        analytics::makeClientInfo(host.app().getClientInfo(), host.game().getPlatformUserId(), random.uuid(), settings);
}

void GameAnalyticsCache::addEventCache(Object event) {
    batch.push_back(analytics::stampEvent(std::move(event), clientInfo, getClientTs()));
}

void GameAnalyticsCache::trySendEvents() {
    if (settings.enable && (clock.now() - lastSent >= batchSeconds || batch.size() >= batchSize)) sendEvents();
}

void GameAnalyticsCache::sendEvents() {
    lastSent = clock.now();
    if (!batch.empty()) host.analytics().asyncEvents(toJson(std::exchange(batch, Array())), settings.retryTimes);
}

} // namespace gamelayer::client
