#pragma once

#include <string_view>

#include "engine_base/Ids.h"
#include "host/HostEvent.h"

namespace gamelayer::host {

/// The live ranking of a match, which a player opens on his screen. Optional.
class LiveRankApi {
public:
    static constexpr std::string_view subjectName = "LiveRankApi";

    virtual ~LiveRankApi() = default;
    /// Shows the player the live ranking of the match, a JSON text `{"ranks": [...], "own": {...}}` whose rows hold
    /// texts under "column_1", "column_2", ...
    virtual void updateRealTimeRankInfo(Rakssid player, std::string_view json) = 0;
};

/// A player opens the live ranking. The host shows what `updateRealTimeRankInfo` sends.
struct PlayerUpdateRealTimeRankEvent : HostEvent<void(Rakssid)> {
    static constexpr std::string_view name = "PlayerUpdateRealTimeRankEvent";
};

} // namespace gamelayer::host
