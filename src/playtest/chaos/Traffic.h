#pragma once

#include <string_view>

#include "standin/platform/WebPlatform.h"

/// Tells apart what passes between a room and the platform, by the wire's own words.
namespace gamelayer::playtest::Traffic {

inline constexpr std::string_view documentsPath = "/api/v2/game/data";

inline bool isRead(const standin::WebRequest& request) {
    return request.method == "GET" && request.path == documentsPath;
}

inline bool isSave(const standin::WebRequest& request) {
    return request.method == "POST" && request.path == documentsPath;
}

inline bool isPurchase(const standin::WebRequest& request) {
    return request.path.ends_with("/purchase/game/props");
}

inline bool isSettlement(const standin::WebRequest& request) {
    return request.method == "POST" && request.path.find("/games/settlement") != std::string::npos;
}

inline bool isExperienceUpload(const standin::WebRequest& request) {
    return request.path.ends_with("/activity/games/records");
}

/// Null if the text is no JSON.
inline Value decode(std::string_view text) {
    return tryParseJson(text).value_or(nullptr);
}

} // namespace gamelayer::playtest::Traffic
