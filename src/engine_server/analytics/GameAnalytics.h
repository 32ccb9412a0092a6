#pragma once

#include <cstdint>
#include <iosfwd>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine_base/analytics/AnalyticsEvents.h"
#include "engine_server/analytics/GameAnalyticsCache.h"

namespace gamelayer::host {
class AnalyticsApi;
class EngineApi;
} // namespace gamelayer::host

namespace gamelayer::server {

class GameServer;
class PlayerManager;
struct GameTypes;
struct RoomSettings;

/// Records what players do: as events, which go to the collector in batches, and as lines of the design log.
/// Nothing is recorded until the host has switched it on.
class GameAnalytics {
public:
    GameAnalytics(host::AnalyticsApi& analyticsApi, const host::EngineApi& engineApi, const Clock& time,
                  const LogUtil& logUtil, const RoomSettings& roomSettings, const GameTypes& gameTypes,
                  const GameServer& gameServer, const PlayerManager& playerManager, Random uuidSource);
    GameAnalytics(const GameAnalytics&) = delete;
    GameAnalytics& operator=(const GameAnalytics&) = delete;
    ~GameAnalytics();

    GameAnalyticsCache& cache() { return sessions; }
    const analytics::Settings& settings() const { return state; }
    /// How often the host repeats a batch that failed.
    void setRetryTimes(int times) { state.retryTimes = times; }

    /// Takes the collector's answer and opens the design log.
    void init(bool enable, UnixTime serverTs, std::string_view custom1, std::string_view custom2);
    bool isEnable() const { return state.enable; }
    /// The time on the collector's clock.
    UnixTime getClientTs() const { return clock.now() - state.offsetTs; }

    /// Hands a batch to the host, if the user is a registered player.
    void sendEvents(UserId userId, Array events);

    void sessionStart(UserId userId);
    /// Only the first end of a session counts.
    void sessionEnd(UserId userId, UnixTime length);
    /// He spent so much of a currency.
    void resourceSink(UserId userId, std::optional<std::string_view> action, std::optional<std::string_view> itemId,
                      int coinId, double amount);
    /// He received so much of a currency.
    void resourceSource(UserId userId, std::optional<std::string_view> action, std::optional<std::string_view> itemId,
                        int coinId, double amount);
    /// An event with an id of up to five parts. Without a part nothing is recorded.
    void design(UserId userId, double value, const std::vector<std::string>& parts);

    /// Writes a line of the design log and returns its id, which a later line may name as its parent.
    std::optional<std::string> newDesign(UserId userId, std::string_view event, Object eventMap,
                                         std::optional<std::string_view> parentId = {});

private:
    void addEvent(UserId userId, Object event);
    void openDesignLog();

    host::AnalyticsApi& collector;
    const host::EngineApi& engine;
    const Clock& clock;
    const LogUtil& log;
    const RoomSettings& room;
    const GameTypes& types;
    const GameServer& server;
    const PlayerManager& players;
    GameAnalyticsCache sessions;

    analytics::Settings state;
    std::unique_ptr<std::ofstream> designLog;
    std::int64_t recordCount = 0;
};

} // namespace gamelayer::server
