#pragma once

#include <string_view>

#include <fmt/core.h>

#include "engine_base/event/CommonDataDispatcher.h"

namespace gamelayer::client {

/// Hands the server's messages to the subscribers of their key.
class CommonDataEvents final : public CommonDataDispatcher<> {
public:
    /// The debug switch outlives the game.
    CommonDataEvents(const LogUtil& logUtil, bool& debugSwitch) : CommonDataDispatcher(logUtil), isDebug(debugSwitch) {}

    /// While it is on, every message is written to the host log.
    void setDebug(bool on) { isDebug = on; }

    void dispatchEvent(std::string_view key, std::string_view data) const {
        if (isDebug) log.hostLog(fmt::format("[LuaCommonData] key: {}, data: {}", key, data));
        dispatch(key, data);
    }

private:
    bool& isDebug;
};

} // namespace gamelayer::client
