#pragma once

#include <string_view>

#include "engine_base/Ids.h"
#include "engine_base/value/Value.h"
#include "host/server/Wallet.h"

namespace gamelayer::host {
class NetworkApi;
}

namespace gamelayer::server {

/// Common data and the host's own packets, to clients.
class PacketSender {
public:
    explicit PacketSender(host::NetworkApi& networkApi) : network(networkApi) {}

    /// The host stops holding the player's login.
    void sendPlayerDBReady(Rakssid player);
    void sendInitMoney(Rakssid player, const host::Balances& balances = {});

    // To the layer on the client, which dispatches by key.
    void sendLuaCommonData(Rakssid player, std::string_view key, std::string_view data = {});
    void broadCastLuaCommonData(std::string_view key, std::string_view data = {});
    void sendLuaCommonDataToTrackingPlayers(EntityId entity, std::string_view key, std::string_view data = {});

    // Under any name; the client's engine handles names other than the layer's own.
    void sendServerCommonData(Rakssid player, std::string_view name, std::string_view key, std::string_view data = {});
    void broadCastServerCommonData(std::string_view name, std::string_view key, std::string_view data = {});
    void sendServerCommonDataToTrackingPlayers(EntityId entity, std::string_view name, std::string_view key,
                                               std::string_view data = {});

    void syncEntityPlayerInfo(UserId user, std::string_view key, const Value& value, Rakssid target = everyone);
    void syncEntityActorNpcInfo(EntityId entity, std::string_view key, const Value& value, Rakssid target = everyone);
    void sendDispatchInfo(Rakssid player, const Object& dispatchRecord);
    void sendDataReport(Rakssid player, std::string_view mainEvent = {}, std::string_view childEvent = {});
    void sendIntoFollowMode(Rakssid watcher, UserId followed);
    void sendWatcherInfo(Rakssid followed, std::string_view name);
    void sendFollowerInfo(Rakssid followed, std::string_view name);
    void sendJoinGameStatus(Rakssid watcher, std::string_view status);

private:
    void sendNative(Rakssid target, std::string_view name, std::string_view data);

    host::NetworkApi& network;
};

} // namespace gamelayer::server
