#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine_base/Ids.h"

namespace gamelayer::host::client {
class PlayerEntity;
}

namespace gamelayer::client {

class BasePlayer;
class ClientGame;

/// One object for each player whom the client has seen, from his first spawn to his logout. A lookup that finds
/// nobody gives an empty pointer.
class PlayerManager {
public:
    using PlayerPtr = std::shared_ptr<BasePlayer>;

    explicit PlayerManager(ClientGame& clientGame);

    /// Chooses the class of the local player, whose constructor takes the game.
    template <class Class>
    void registerClientPlayerClass() {
        clientPlayerClass = &make<Class>;
    }
    /// Chooses the class of the other players who are seen from now on.
    template <class Class>
    void registerOtherPlayerClass() {
        otherPlayerClass = &make<Class>;
    }

    /// Makes the local player, or gives him the host's present entity if he exists.
    PlayerPtr createClientPlayer();
    PlayerPtr createOtherPlayer(std::shared_ptr<host::client::PlayerEntity> entity);
    void subPlayer(UserId userId);
    void destroy();

    PlayerPtr getPlayerByUserId(UserId userId) const;
    PlayerPtr getPlayerByPlayerMP(const host::client::PlayerEntity& entity) const;
    PlayerPtr getPlayerByEntityId(EntityId entityId) const;
    PlayerPtr getPlayerByServerId(EntityId serverId) const;
    /// In the order in which they were made. A copy, so that it is safe to walk.
    std::vector<PlayerPtr> getPlayers() const { return players; }
    /// The local player, also after his logout. Each call gives him the host's present entity, but not its id.
    PlayerPtr getClientPlayer();

private:
    using PlayerClass = PlayerPtr (*)(ClientGame&);

    template <class Class>
    static PlayerPtr make(ClientGame& owner) {
        return std::make_shared<Class>(owner);
    }

    PlayerPtr construct(PlayerClass playerClass, std::shared_ptr<host::client::PlayerEntity> entity);

    ClientGame& game;
    PlayerClass clientPlayerClass;
    PlayerClass otherPlayerClass;
    std::vector<PlayerPtr> players;
    PlayerPtr clientPlayer;
};

} // namespace gamelayer::client
