#pragma once

#include <set>
#include <string>

#include "engine_base/Ids.h"
#include "engine_base/analytics/AnalyticsEvents.h"

namespace gamelayer::server {

/// What an operator sets, beyond the configuration that comes with game init.
struct RoomSettings {
    /// Who may use the GM commands on an engine that is no test build.
    std::set<UserId> gmUserIds;
    /// The package id of the platform's main app, sent for a client that named none.
    std::string mainPackageName{analytics::defaultPackageName};
    /// The map archive to which a Windows host dispatches a group.
    std::string developmentMapUrl;
    /// Where the design-event log goes on a host that is not Windows.
    std::string designLogDirectory = "/home/app/vqt/log/game_event_log";
    /// Put before the name of what is written into the working folder: empty, or a path that ends in "/".
    std::string workingFolder;
};

} // namespace gamelayer::server
