#pragma once

#include <deque>
#include <utility>

#include "playtest/client/RoomClient.h"
#include "support/Playtest.h"

namespace gamelayer::playtest {

/// A playtest whose players may have clients. It also fails if a client's guard caught something that the test did
/// not take with that client's `takeFailures`.
///
///     ClientPlaytest game{"g1001"};
///     auto& ann = game.joinWithClient();
///     ann.windows().tap("GMMain-Open");
class ClientPlaytest : public Playtest {
public:
    using Playtest::Playtest;

    ~ClientPlaytest() override {
        for (RoomClient& client : clients) {
            if (client.isInGame()) client.destroyGame();
            EXPECT_THAT(client.takeFailures(), testing::IsEmpty());
        }
    }

    /// A client that is in no room yet. For a game type that `options` has no plug-in of, it has the mode's own.
    RoomClient& addClient(const standin::User& user, ClientOptions options = {}) {
        options.plugins.merge(client::tableOf(pluginEntries()));
        return clients.emplace_back(stage, user, std::move(options));
    }
    RoomClient& addClient(ClientOptions options = {}) { return addClient(newUser(), std::move(options)); }

    /// A new user joins with a client.
    RoomClient& joinWithClient(ClientOptions options = {}) {
        RoomClient& client = addClient(std::move(options));
        client.join(*this);
        return client;
    }

private:
    std::deque<RoomClient> clients;
};

} // namespace gamelayer::playtest
