/*
 * Carries messages between the layer and whatever plays the server. Those under the layer's own
 * name reach the layer as events or go to `toServer`; others are only recorded. Arrivals are
 * handled at once, whereas departures wait in the queue.
 */
#include "standin/client/Network.h"

namespace gamelayer::standin::client {

void Network::receive(std::string_view name, std::string_view key, std::string_view data) {
    if (name != layerName) return link.record("receiveCommonData", name, key, data);
    link.raise<host::client::ServerCommonDataEvent>(key, data);
}

void Network::sendLuaCommonData(std::string_view key, std::string_view data) {
    link.record("sendLuaCommonData", key, data);
    send(key, data);
}

void Network::sendClientCommonData(std::string_view name, std::string_view key, std::string_view data) {
    link.record("sendClientCommonData", name, key, data);
    if (name == layerName) send(key, data);
}

void Network::send(std::string_view key, std::string_view data) {
    // The views may be dead by the time the queue runs this, so the strings are copied now.
    if (toServer) link.post(std::bind_front(toServer, std::string{key}, std::string{data}));
}

EntityId Network::getClientId(EntityId serverId) const {
    return clientIds.contains(serverId) ? clientIds.at(serverId) : EntityId{};
}

EntityId Network::getServerId(EntityId clientId) const {
    // The map is keyed by server id, so this direction needs a scan. If two entries share a client
    // id, the first in key order wins.
    for (const auto& [onServer, onClient] : clientIds) {
        if (onClient == clientId) return onServer;
    }
    return {};
}

} // namespace gamelayer::standin::client
