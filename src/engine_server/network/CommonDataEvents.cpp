/*
 * Hands a client's message to the dispatcher by key, writing it to the host log beforehand if
 * IsDebug is set.
 */
#include "engine_server/network/CommonDataEvents.h"

#include <fmt/core.h>

namespace gamelayer::server {

void CommonDataEvents::dispatchEvent(UserId sender, std::string_view key, std::string_view data) const {
    if (IsDebug) log.hostLog(fmt::format("[LuaCommonData] userId: {}, key: {}, data: {}", sender.value(), key, data));
    dispatch(sender, key, data);
}

} // namespace gamelayer::server
