#pragma once

#include <string_view>

#include "standin/platform/WebPlatform.h"

namespace gamelayer::standin {

/// Finds a server for a party. Every region has the one dispatch address, and every party gets the one server.
/// A member's request id is "request-" and his user id.
class DispatchService {
public:
    static constexpr std::string_view serverAddress = "10.0.0.7:19200";
    /// For a party that asks for no map.
    static constexpr std::string_view defaultMapId = "m1";

    explicit DispatchService(WebPlatform& platform);
};

} // namespace gamelayer::standin
