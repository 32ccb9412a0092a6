#pragma once

#include <string>
#include <string_view>

#include "engine_base/Ids.h"

namespace gamelayer {
class LuaTimer;
}
namespace gamelayer::host {
class PlatformApi;
}

namespace gamelayer::server {

class DBManager;
class OrderManager;
class PlayerManager;

/// The host's operations on the platform, in the form in which modes use them.
class EngineUtil {
public:
    EngineUtil(host::PlatformApi& platformApi, LuaTimer& luaTimer, const PlayerManager& playerManager,
               DBManager& dbManager, OrderManager& orderManager)
        : platform(platformApi), timer(luaTimer), players(playerManager), documents(dbManager), orders(orderManager) {}

    /// Saves the player, and moves him to a server of that game type once none of his saves is pending, so that the
    /// next server reads his last state. Each call asks the host anew.
    void sendEnterOtherGame(Rakssid rakssid, std::string_view gameType, UserId targetId, std::string_view mapId = {});
    /// Consumes or rolls back an order that reached the mode through one of the host's own purchase events.
    void disposePlatformOrder(UserId user, std::string_view orderId, bool isConsume = false);

private:
    struct Move {
        Rakssid rakssid;
        std::string gameType;
        UserId targetId;
        std::string mapId;
    };

    void moveOnceSaved(const Move& move);

    host::PlatformApi& platform;
    LuaTimer& timer;
    const PlayerManager& players;
    DBManager& documents;
    OrderManager& orders;
};

} // namespace gamelayer::server
