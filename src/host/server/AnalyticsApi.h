#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine_base/Ids.h"
#include "host/HostEvent.h"

namespace gamelayer::host {

/// The way to the analytics collector.
class AnalyticsApi {
public:
    virtual ~AnalyticsApi() = default;
    /// Sets the collector up. `GameAnalyticsInitEvent` follows later.
    virtual void asyncInit(int retries) = 0;
    /// Sends a JSON list of events on behalf of the player. The layer hears no more of it.
    virtual void asyncEvents(Rakssid player, std::string_view json, int retries) = 0;
};

/// The collector answered: whether to record at all, its clock in seconds, and two custom dimensions.
struct GameAnalyticsInitEvent
    : HostEvent<void(bool enable, std::int64_t serverTs, std::string_view custom1, std::string_view custom2)> {
    static constexpr std::string_view name = "GameAnalyticsInitEvent";
};

/// The host wants a design event recorded for the user.
struct GameAnalyticsDesignEvent : HostEvent<void(UserId, double value, const std::vector<std::string>& parts)> {
    static constexpr std::string_view name = "GameAnalyticsDesignEvent";
};

} // namespace gamelayer::host
