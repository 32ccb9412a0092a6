#pragma once

#include <concepts>
#include <functional>
#include <memory>
#include <vector>

#include "engine_base/Errors.h"
#include "engine_server/player/BasePlayer.h"
#include "engine_server/player/PlayerManager.h"

namespace gamelayer::server {

/// The registry as a mode sees it: its players as its own class. A look-up that finds none of these gives null.
template <class Player>
class Players {
public:
    using Ptr = std::shared_ptr<Player>;

    explicit Players(const PlayerManager& playerManager) : registry(playerManager) {}

    /// The player that a callback was given. Throws for a watcher or a player whom the mode did not make.
    static Player& of(BasePlayer& player) {
        if (auto* own = dynamic_cast<Player*>(&player)) return *own;
        throw UsageError("user " + player.userId.text() + " is no player of this mode");
    }

    Ptr byUserId(UserId userId) const { return cast(registry.getPlayerByUserId(userId)); }
    Ptr byRakssid(Rakssid rakssid) const { return cast(registry.getPlayerByRakssid(rakssid)); }
    Ptr byEntityId(EntityId entityId) const { return cast(registry.getPlayerByEntityId(entityId)); }
    Ptr byEntity(const host::PlayerEntity* entity) const { return cast(registry.getPlayerByPlayerMP(entity)); }

    /// A snapshot in the order of arrival.
    std::vector<Ptr> all() const {
        return where([](const Player&) { return true; });
    }

    /// A snapshot of those for whom the test, or the flag, holds: `players.where(&GamePlayer::isLife)`.
    template <class Test>
    std::vector<Ptr> where(Test test) const {
        std::vector<Ptr> found;
        for (const PlayerPtr& player : registry.getPlayers()) {
            if (Ptr own = cast(player); own && std::invoke(test, *own)) found.push_back(std::move(own));
        }
        return found;
    }

    template <class Test>
    int count(Test test) const {
        return static_cast<int>(where(test).size());
    }
    int count() const { return registry.getPlayerCount(); }

private:
    static Ptr cast(const PlayerPtr& player) { return std::dynamic_pointer_cast<Player>(player); }

    const PlayerManager& registry;
};

} // namespace gamelayer::server
