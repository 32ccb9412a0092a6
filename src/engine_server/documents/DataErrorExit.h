#pragma once

#include "engine_base/Ids.h"

namespace gamelayer {
class LuaTimer;
}
namespace gamelayer::host {
class MatchApi;
}

namespace gamelayer::server {

class PlayerManager;

/// The way out for a player whose documents cannot be loaded or saved.
class DataErrorExit {
public:
    DataErrorExit(host::MatchApi& matchApi, LuaTimer& luaTimer, const PlayerManager& playerManager)
        : match(matchApi), timer(luaTimer), players(playerManager) {}

    /// Sends him off as soon as his login has succeeded, unless he leaves first.
    void sendOff(UserId user);

private:
    host::MatchApi& match;
    LuaTimer& timer;
    const PlayerManager& players;
};

} // namespace gamelayer::server
