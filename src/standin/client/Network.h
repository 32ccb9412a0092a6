#pragma once

#include <functional>
#include <map>
#include <string>

#include "host/client/NetworkApi.h"
#include "standin/client/Link.h"

namespace gamelayer::standin::client {

/// A client's end of the connection. What the layer sends goes through the queue.
class Network final : public host::client::NetworkApi,
                      host::client::CommonDataSender,
                      host::client::ScriptSender,
                      host::client::EntityIdMap {
public:
    /// The name under which the layer's own messages travel.
    static constexpr std::string_view layerName = "Lua";

    explicit Network(Link& clientLink) : link(clientLink) {}

    /// Gets what the layer sends under its own name. Without it, that is only recorded.
    std::function<void(const std::string& key, const std::string& data)> toServer;
    /// From the server's ids to this client's.
    std::map<EntityId, EntityId> clientIds;

    /// A message from the server arrives now. Never call it inside a call of the layer.
    void receive(std::string_view name, std::string_view key, std::string_view data);

    ScriptSender& getLuaSender() override { return *this; }
    CommonDataSender& getLuaCommonSender() override { return *this; }
    EntityIdMap& getLuaDataCache() override { return *this; }

private:
    void sendLuaCommonData(std::string_view key, std::string_view data) override;
    void sendClientCommonData(std::string_view name, std::string_view key, std::string_view data) override;
    void sendPlayerDBDataReady(Rakssid player) override { link.record("sendPlayerDBDataReady", player); }
    void sendCallOnManor(UserId user, int from, bool isFriend, int score) override {
        link.record("sendCallOnManor", user, from, isFriend, score);
    }
    EntityId getClientId(EntityId serverId) const override;
    EntityId getServerId(EntityId clientId) const override;

    void send(std::string_view key, std::string_view data);

    Link& link;
};

} // namespace gamelayer::standin::client
