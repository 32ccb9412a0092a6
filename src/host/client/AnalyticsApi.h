#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine_base/Clock.h"
#include "engine_base/Ids.h"
#include "host/HostEvent.h"

namespace gamelayer::host::client {

/// The way to the analytics collector.
class AnalyticsApi {
public:
    virtual ~AnalyticsApi() = default;
    /// Delivers a JSON list of events, repeating a failed delivery up to `retryTimes` times. Nothing comes back.
    virtual void asyncEvents(std::string_view events, int retryTimes) = 0;
};

/// The collector has answered: whether it takes events, its time, and the two custom dimensions.
struct GameAnalyticsInitEvent
    : HostEvent<void(bool enable, UnixTime serverTs, std::string_view custom1, std::string_view custom2)> {
    static constexpr std::string_view name = "GameAnalyticsInitEvent";
};

/// The engine records a design event of its own. It counts for the local user, whichever user it names.
struct GameAnalyticsDesignEvent : HostEvent<void(UserId, double value, const std::vector<std::string>& parts)> {
    static constexpr std::string_view name = "GameAnalyticsDesignEvent";
};

} // namespace gamelayer::host::client
