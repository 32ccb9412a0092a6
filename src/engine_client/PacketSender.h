/*
 * Holds the network API by reference and keeps two sender pointers, which are null until `init`
 * fetches them and null again after `destroy`. Each send method tests the one pointer that it uses
 * and passes its arguments straight on, so its callers need no check of their own.
 */
#pragma once

#include <string_view>

#include "host/client/NetworkApi.h"

namespace gamelayer::client {

/// Sends to the server. Before the game is ready and after it is destroyed, a message is dropped without a word.
class PacketSender {
public:
    explicit PacketSender(host::client::NetworkApi& networkApi) : network(networkApi) {}

    void init() {
        sender = &network.getLuaSender();
        commonSender = &network.getLuaCommonSender();
    }
    // Only the pointers are cleared. The reference to the network API stays, so a later `init` can
    // fetch the senders again.
    void destroy() {
        sender = nullptr;
        commonSender = nullptr;
    }

    // Null outside the span between `init` and `destroy`, so a caller must test it.
    host::client::ScriptSender* getSender() const { return sender; }
    host::client::CommonDataSender* getCommonSender() const { return commonSender; }

    void sendLuaCommonData(std::string_view key, std::string_view data = {}) const {
        if (commonSender) commonSender->sendLuaCommonData(key, data);
    }
    void sendClientCommonData(std::string_view name, std::string_view key, std::string_view data = {}) const {
        if (commonSender) commonSender->sendClientCommonData(name, key, data);
    }
    void sendPlayerDBReady(Rakssid player) const {
        if (sender) sender->sendPlayerDBDataReady(player);
    }
    void sendCallOnManor(UserId user, int from, bool isFriend, int score) const {
        if (sender) sender->sendCallOnManor(user, from, isFriend, score);
    }

private:
    host::client::NetworkApi& network;
    host::client::ScriptSender* sender = nullptr;
    host::client::CommonDataSender* commonSender = nullptr;
};

} // namespace gamelayer::client
