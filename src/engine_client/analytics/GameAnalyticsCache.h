#pragma once

#include "engine_base/Random.h"
#include "engine_base/analytics/AnalyticsEvents.h"

namespace gamelayer::host::client {
class ClientHostApi;
}

namespace gamelayer::client {

/// The local player's session, and his events that have not yet been handed to the host.
class GameAnalyticsCache {
public:
    GameAnalyticsCache(host::client::ClientHostApi& hostApi, const Clock& time, const analytics::Settings& chosen,
                       Random sessionSeeds)
        : host(hostApi), clock(time), settings(chosen), random(sessionSeeds), lastSent(time.now()) {}

    /// Begins a new session.
    void initClientInfo();
    const Object& getClientInfo() const { return clientInfo; }
    /// The time on the collector's clock.
    UnixTime getClientTs() const { return clock.now() - settings.offsetTs; }

    void addEventCache(Object event);
    /// Sends the batch if it is full or its time has come.
    void trySendEvents();
    /// Sends the batch now.
    void sendEvents();

private:
    host::client::ClientHostApi& host;
    const Clock& clock;
    const analytics::Settings& settings;
    Random random;
    Object clientInfo;
    Array batch;
    UnixTime lastSent;
};

} // namespace gamelayer::client
