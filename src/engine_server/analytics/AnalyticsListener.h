#pragma once

namespace gamelayer::host {
class EventBus;
}

namespace gamelayer::server {

class GameAnalytics;

namespace AnalyticsListener {

/// Hands the host's two analytics events to `analytics`, which must live for as long as events are raised.
void init(host::EventBus& events, GameAnalytics& analytics);

} // namespace AnalyticsListener
} // namespace gamelayer::server
