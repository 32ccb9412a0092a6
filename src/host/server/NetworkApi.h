#pragma once

#include <cstdint>
#include <string_view>

#include "engine_base/Ids.h"
#include "host/HostEvent.h"

namespace gamelayer::host {

/// Packets to clients. Common data arrives there later, in the order sent; an unknown connection is ignored.
class NetworkApi {
public:
    virtual ~NetworkApi() = default;
    /// Ends the hold on a login. It may come before the login handler has returned, and more than once.
    virtual void sendPlayerDBDataReady(Rakssid player) = 0;
    /// The balances that the client shows.
    virtual void sendInitMoney(Rakssid player, std::int64_t diamondBlues, std::int64_t diamondGolds,
                               std::int64_t golds) = 0;
    /// To one client. Under the name "Lua" it reaches the layer there; other names are for the engine.
    virtual void sendServerCommonData(Rakssid player, std::string_view name, std::string_view key,
                                      std::string_view data) = 0;
    /// To every client.
    virtual void broadCastServerCommonData(std::string_view name, std::string_view key, std::string_view data) = 0;
    /// To every client that sees the entity.
    virtual void sendServerCommonDataToTrackingPlayers(EntityId entity, std::string_view name, std::string_view key,
                                                       std::string_view data) = 0;
};

/// The layer on a client sent a message. The host vouches for the sender, and for nothing else.
struct ClientCommonDataEvent : HostEvent<void(UserId sender, std::string_view key, std::string_view data)> {
    static constexpr std::string_view name = "ClientCommonDataEvent";
};

} // namespace gamelayer::host
