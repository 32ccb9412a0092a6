#pragma once

#include <string>
#include <vector>

namespace gamelayer::client {

/// What the integrator chooses for a client.
struct ClientSettings {
    /// The platform ids, in decimal, of the users who get the GM panel on every build.
    std::vector<std::string> administrators{};
    /// The client web service until the first game is ready and the host names the real one.
    std::string developmentBaseUrl = "http://localhost:8080";
};

} // namespace gamelayer::client
