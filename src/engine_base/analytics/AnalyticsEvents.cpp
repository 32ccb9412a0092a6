/*
 * Builds the JSON objects for analytics. Resource and design events get their ids here, and
 * stampEvent then merges in the client information and the time. Design records take another path:
 * completeRecord adds their header in place.
 */
#include "engine_base/analytics/AnalyticsEvents.h"

#include <fmt/core.h>

#include "engine_base/util/StringUtil.h"

namespace gamelayer::analytics {
namespace {

std::string_view currencyName(int coinId) {
    switch (coinId) {
        case 1: return "Lumet";
        case 2: return "Gold";
        case 3: return "Money";
        case 4: return "GameCustom";
        default: return "NoDefine";
    }
}

Object defaultClientInfo(UserId user, std::string_view packageName) {
    return {{"device", "unknown"},      {"user_id", user.text()},     {"os_version", "android 4.4.4"},
            {"manufacturer", "lenovo"}, {"platform", "android"},      {"session_num", 1},
            {"version_code", "1"},      {"package_name", packageName}};
}

} // namespace

Object makeClientInfo(std::string_view reported, UserId user, std::string_view sessionId, const Settings& settings,
                      std::string_view packageName) {
    const auto decoded = tryParseJson(reported);
    // Text that does not parse and JSON that is no object, such as a list, both lead to the
    // defaults. The package name is used only there.
    Object info = decoded && decoded->is_object() ? decoded->get_object() : defaultClientInfo(user, packageName);
    // Set after the reported members, so a device cannot override these five.
    info["v"] = 2;
    info["sdk_version"] = "rest api v2";
    info["session_id"] = sessionId;
    info["custom_01"] = settings.custom01;
    info["custom_02"] = settings.custom02;
    return info;
}

Object resourceEvent(Flow flow, std::optional<std::string_view> action, std::optional<std::string_view> itemId,
                     int coinId, double amount) {
    // A Sink of coin 2 with action "BuyGun" and no item gives "Sink:Gold:BuyGun:1"; without an
    // action that part reads "test".
    const std::string id = fmt::format("{}:{}:{}:{}", flow == Flow::Sink ? "Sink" : "Source", currencyName(coinId),
                                       action.value_or("test"), itemId.value_or("1"));
    return {{"category", "resource"}, {"event_id", id}, {"amount", amount}};
}

std::optional<Object> designEvent(double value, const std::vector<std::string>& parts) {
    if (parts.empty()) return std::nullopt;
    return Object{{"category", "design"}, {"event_id", StringUtil::join(parts, ":")}, {"value", value}};
}

Object stampEvent(Object event, const Object& clientInfo, UnixTime clientTs) {
    for (const auto& field : clientInfo) event[field.key()] = field.value();
    // Written last, so it also replaces a client_ts from the client information.
    event["client_ts"] = clientTs;
    return event;
}

std::string completeRecord(Object& record, const RecordHeader& header) {
    // Joined without separators: user 12, time 1700000000 and counter 3 give "1217000000003".
    std::string id = fmt::format("{}{}{}", header.user.value(), header.time, header.counter);
    // A caller's own sdk stays unless it is null, whereas the header fields below overwrite
    // members of the same name.
    if (member(record, "sdk").is_null()) record["sdk"] = "vask";
    record["event"] = header.event;
    record["id"] = id;
    record["game_type"] = header.gameType;
    record["user_id"] = header.user.text();
    record["event_time"] = header.time;
    // Without a parent the member is left alone, so a parent_id among the caller's fields
    // survives.
    if (header.parentId) record["parent_id"] = *header.parentId;
    return id;
}

} // namespace gamelayer::analytics
