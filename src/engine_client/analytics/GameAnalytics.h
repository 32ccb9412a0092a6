#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine_client/analytics/GameAnalyticsCache.h"

namespace gamelayer::client {

class Client;

/// Records what the local player does. It is off, and records nothing, until the host switches it on for a game.
class GameAnalytics {
public:
    using OptionalText = std::optional<std::string_view>;

    GameAnalytics(Client& owner, host::client::ClientHostApi& hostApi, const Clock& time, Random sessionSeeds)
        : client(owner), eventCache(hostApi, time, settings, sessionSeeds) {}

    void init(bool enable, UnixTime serverTs, std::string_view custom1, std::string_view custom2);
    /// Sends what is left and switches off.
    void destroy();
    bool isEnable() const { return settings.enable; }
    UnixTime getClientTs() const { return eventCache.getClientTs(); }
    GameAnalyticsCache& cache() { return eventCache; }

    /// Currency was spent.
    void resourceSink(OptionalText action, OptionalText itemId, int coinId, double amount);
    /// Currency was received.
    void resourceSource(OptionalText action, OptionalText itemId, int coinId, double amount);
    void design(double value, const std::vector<std::string>& parts);
    /// Reports to the app at once, past the batch, and returns the report's id. It needs the client player.
    std::optional<std::string> newDesign(std::string_view event, Object eventMap, OptionalText parentId = {});

private:
    void add(std::optional<Object> event);

    Client& client;
    analytics::Settings settings;
    GameAnalyticsCache eventCache;
    std::int64_t reportCount = 0;
};

} // namespace gamelayer::client
