#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "engine_base/Ids.h"
#include "host/HostEvent.h"

namespace gamelayer::host::client {

/// Sends common data to the server. It arrives later, in the order sent.
class CommonDataSender {
public:
    virtual ~CommonDataSender() = default;
    /// Sends a message under the layer's own name, "Lua".
    virtual void sendLuaCommonData(std::string_view key, std::string_view data) = 0;
    /// Sends a message under any name.
    virtual void sendClientCommonData(std::string_view name, std::string_view key, std::string_view data) = 0;
};

/// Sends the engine's own packets on the layer's behalf.
class ScriptSender {
public:
    virtual ~ScriptSender() = default;
    /// Says that the data of the player on that connection is ready.
    virtual void sendPlayerDBDataReady(Rakssid player) = 0;
    /// Asks to visit a user's manor.
    virtual void sendCallOnManor(UserId user, int from, bool isFriend, int score) = 0;
};

/// An entity has one id on the server and another on each client.
class EntityIdMap {
public:
    virtual ~EntityIdMap() = default;
    /// 0 for an entity that this client does not know.
    virtual EntityId getClientId(EntityId serverId) const = 0;
    /// 0 for an entity that the server does not know.
    virtual EntityId getServerId(EntityId clientId) const = 0;
};

/// The connection to the game server. What it hands out is used from `GameReadyEvent` to `GameDestroyEvent`.
class NetworkApi {
public:
    virtual ~NetworkApi() = default;
    /// For the engine's own packets.
    virtual ScriptSender& getLuaSender() = 0;
    /// For common data.
    virtual CommonDataSender& getLuaCommonSender() = 0;
    /// For entity ids.
    virtual EntityIdMap& getLuaDataCache() = 0;
};

/// Common data has come from the server under the layer's own name. Messages of other names are not raised.
/// Screens subscribe at `GameReadyEvent`, so a message for one that is raised earlier is lost.
struct ServerCommonDataEvent : HostEvent<void(std::string_view key, std::string_view data)> {
    static constexpr std::string_view name = "ServerCommonDataEvent";
};

} // namespace gamelayer::host::client
