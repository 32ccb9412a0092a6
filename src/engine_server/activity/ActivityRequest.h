#pragma once

#include "engine_server/activity/PlayerDataCache.h"

namespace gamelayer::server {

/// A client's request about an activity of which its sender has a record, for the length of one call.
struct ActivityRequest {
    const Participant& sender;
    const Activity& activity;
    ActivityRecord& record;
    /// The record of an activity that has ended stays until the next load.
    bool isRunning;
    /// As the client sent them, and so not to be trusted. Answers carry them back.
    const Object& fields;
};

} // namespace gamelayer::server
