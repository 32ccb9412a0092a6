#pragma once

#include <string_view>

#include "engine_base/Ids.h"
#include "engine_base/event/CommonDataDispatcher.h"

namespace gamelayer::server {

/// Messages from clients, by key. A subscriber gets the sender's user id and the payload, which it must not trust.
class CommonDataEvents : public CommonDataDispatcher<UserId> {
public:
    using CommonDataDispatcher::CommonDataDispatcher;

    /// Logs every message.
    bool IsDebug = false;

    void dispatchEvent(UserId sender, std::string_view key, std::string_view data) const;
};

} // namespace gamelayer::server
