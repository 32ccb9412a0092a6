#include "engine_server/analytics/AnalyticsListener.h"

#include "engine_server/analytics/GameAnalytics.h"
#include "host/EventBus.h"
#include "host/server/AnalyticsApi.h"

namespace gamelayer::server {

void AnalyticsListener::init(host::EventBus& events, GameAnalytics& analytics) {
    events.registerCallBack<host::GameAnalyticsInitEvent>(std::bind_front(&GameAnalytics::init, &analytics));
    events.registerCallBack<host::GameAnalyticsDesignEvent>(std::bind_front(&GameAnalytics::design, &analytics));
}

} // namespace gamelayer::server
