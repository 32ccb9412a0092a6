#pragma once

namespace gamelayer::host {
class EventBus;
}

namespace gamelayer::server {

class GameAnalytics;

namespace AnalyticsListener {

/// Hands the host's two analytics events to `gameAnalytics`, which must live for as long as events are raised.
void init(host::EventBus& events, GameAnalytics& gameAnalytics);

} // namespace AnalyticsListener
} // namespace gamelayer::server
