/*
 * Wraps the host's network interface so that callers deal in ids, keys and values instead of
 * packet layouts. Data for the layer's own client side goes out under one fixed name and is told
 * apart by key. Engine packets do the reverse: the name tells them apart and the key stays empty.
 * Apart from the login and money packets, everything ends in one of three calls: to one player, to
 * all, or to those tracking an entity.
 */
#include "engine_server/network/PacketSender.h"

#include "engine_base/payload/DataBuilder.h"
#include "host/server/NetworkApi.h"

namespace gamelayer::server {
namespace {

/// The name under which the layer's own messages travel.
constexpr std::string_view layerName = "Lua";

} // namespace

void PacketSender::sendPlayerDBReady(Rakssid player) {
    network.sendPlayerDBDataReady(player);
}

// The host call takes the three amounts by position, so their order here must match its
// parameters.
void PacketSender::sendInitMoney(Rakssid player, const host::Balances& balances) {
    network.sendInitMoney(player, balances.diamondBlues, balances.diamondGolds, balances.golds);
}

void PacketSender::sendLuaCommonData(Rakssid player, std::string_view key, std::string_view data) {
    sendServerCommonData(player, layerName, key, data);
}

void PacketSender::broadCastLuaCommonData(std::string_view key, std::string_view data) {
    broadCastServerCommonData(layerName, key, data);
}

// The receivers follow from the entity, not from a list that the caller gives.
void PacketSender::sendLuaCommonDataToTrackingPlayers(EntityId entity, std::string_view key, std::string_view data) {
    sendServerCommonDataToTrackingPlayers(entity, layerName, key, data);
}

void PacketSender::sendServerCommonData(Rakssid player, std::string_view name, std::string_view key,
                                        std::string_view data) {
    network.sendServerCommonData(player, name, key, data);
}

void PacketSender::broadCastServerCommonData(std::string_view name, std::string_view key, std::string_view data) {
    network.broadCastServerCommonData(name, key, data);
}

void PacketSender::sendServerCommonDataToTrackingPlayers(EntityId entity, std::string_view name, std::string_view key,
                                                         std::string_view data) {
    network.sendServerCommonDataToTrackingPlayers(entity, name, key, data);
}

// The payload holds two parameters, the user's id and the one changed value under its own key.
// With the default target it goes to everyone.
void PacketSender::syncEntityPlayerInfo(UserId user, std::string_view key, const Value& value, Rakssid target) {
    sendNative(target, "SyncEntityPlayerInfo",
               DataBuilder{}.addParam("userId", user.text()).addParam(key, value).getData());
}

void PacketSender::syncEntityActorNpcInfo(EntityId entity, std::string_view key, const Value& value, Rakssid target) {
    sendNative(target, "SyncEntityActorNpcInfo",
               DataBuilder{}.addParam("entityId", entity.text()).addParam(key, value).getData());
}

void PacketSender::sendDispatchInfo(Rakssid player, const Object& dispatchRecord) {
    sendServerCommonData(player, "DispatchInfo", "", DataBuilder{}.fromTable(dispatchRecord).getData());
}

// Both fields are written even when the caller leaves them at their empty defaults.
void PacketSender::sendDataReport(Rakssid player, std::string_view mainEvent, std::string_view childEvent) {
    const Object report{{"mainEvent", mainEvent}, {"childEvent", childEvent}};
    sendServerCommonData(player, "DataReport", "", DataBuilder{}.fromTable(report).getData());
}

// The watcher receives the id of the one he follows, as text.
void PacketSender::sendIntoFollowMode(Rakssid watcher, UserId followed) {
    sendLuaCommonData(watcher, "IntoFollowMode", followed.text());
}

// This one goes the other way: the followed player is told the name. sendFollowerInfo does the
// same under another key.
void PacketSender::sendWatcherInfo(Rakssid followed, std::string_view name) {
    sendLuaCommonData(followed, "WatcherInfo", name);
}

void PacketSender::sendFollowerInfo(Rakssid followed, std::string_view name) {
    sendLuaCommonData(followed, "FollowerInfo", name);
}

void PacketSender::sendJoinGameStatus(Rakssid watcher, std::string_view status) {
    sendLuaCommonData(watcher, "JoinGameStatus", status);
}

// The marker for everyone is not passed on as a player's id but turned into the broadcast call.
void PacketSender::sendNative(Rakssid target, std::string_view name, std::string_view data) {
    if (target == everyone) {
        broadCastServerCommonData(name, "", data);
    } else {
        sendServerCommonData(target, name, "", data);
    }
}

} // namespace gamelayer::server
