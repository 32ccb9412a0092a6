#pragma once

#include <string>

#include "engine_base/Ids.h"

namespace gamelayer {
class LuaTimer;
}

namespace gamelayer::host::client {
class GameApi;
class UserApi;
} // namespace gamelayer::host::client

namespace gamelayer::client {

class CommonDataEvents;

/// Passes on to the host what the server says of itself and of the players' names.
class ServerInfoListener {
public:
    ServerInfoListener(CommonDataEvents& commonDataEvents, LuaTimer& luaTimer, host::client::GameApi& gameApi,
                       host::client::UserApi& userApi)
        : commonData(commonDataEvents), timer(luaTimer), game(gameApi), users(userApi) {}

    void subscribeServerInfo();
    /// Each call adds a handler of its own.
    void subscribePlayerNames();

private:
    /// The name may come before the host lists the user, so the lookup is repeated.
    void syncPlayerName(UserId userId, const std::string& name, int lookupsLeft);

    CommonDataEvents& commonData;
    LuaTimer& timer;
    host::client::GameApi& game;
    host::client::UserApi& users;
};

} // namespace gamelayer::client
