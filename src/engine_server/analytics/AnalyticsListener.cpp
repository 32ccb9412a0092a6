/*
 * Binds the host's analytics init and design events directly to the GameAnalytics methods of the
 * same names, through a bare pointer that does not keep the object alive.
 */
#include "engine_server/analytics/AnalyticsListener.h"

#include "engine_server/analytics/GameAnalytics.h"
#include "host/EventBus.h"
#include "host/server/AnalyticsApi.h"

namespace gamelayer::server {

void AnalyticsListener::init(host::EventBus& events, GameAnalytics& gameAnalytics) {
    events.registerCallBack<host::GameAnalyticsInitEvent>(std::bind_front(&GameAnalytics::init, &gameAnalytics));
    events.registerCallBack<host::GameAnalyticsDesignEvent>(std::bind_front(&GameAnalytics::design, &gameAnalytics));
}

} // namespace gamelayer::server
