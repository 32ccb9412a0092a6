/*
 * Sends payloads as JSON to one client or to all, and converts numbers from requests and for
 * records.
 */
#include "engine_server/activity/ActivityContext.h"

#include <fmt/format.h>

#include "engine_server/network/PacketSender.h"
#include "engine_server/player/BasePlayer.h"

namespace gamelayer::server {

void ActivityContext::send(const BasePlayer& player, std::string_view key, const Value& payload) const {
    packets.sendLuaCommonData(player.rakssid, key, toJson(payload));
}

void ActivityContext::broadcast(std::string_view key, const Value& payload) const {
    packets.broadCastLuaCommonData(key, toJson(payload));
}

std::optional<int> wholeNumberIn(const Object& request, std::string_view field) {
    const Value& value = member(request, field);
    // The type test comes first, so a string such as "12" is refused whatever asInteger would make
    // of it.
    return value.is_number() ? asInteger(value) : std::nullopt;
}

std::string joinNumbers(const std::vector<int>& numbers) {
    return fmt::format("{}", fmt::join(numbers, ","));
}

} // namespace gamelayer::server
