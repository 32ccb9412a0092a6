#pragma once

#include <string_view>

#include "Game/common/Server.h"
#include "engine_server/Room.h"
#include "engine_server/listener/BaseListener.h"
#include "engine_server/player/Players.h"

namespace gamelayer::common {

/// A player is about to be hurt.
template <class Player>
struct Hit {
    /// Null for a watcher.
    Player* hurt;
    /// Null unless a player of the match dealt it.
    Player* attacker;
    /// False if the world dealt it.
    bool hasSource;
    std::string_view damageType;
    double& damage;

    /// For players with teams: both are of the same.
    bool isFriendly() const { return hurt && attacker && hurt->isIn(attacker->team()); }
};

/// Registers a match's operations as the mode's callbacks, so that they get players of its own class in place of host
/// entities. Arenas are played with night vision. The match must live as long as the room.
template <class Match, class Player>
class ArenaListener {
public:
    ArenaListener(Room& room, Match& listeningMatch)
        : listener(room.baseListener()), players(room.playerManager()), match(&listeningMatch) {}

    /// `LoginAnswer (const host::ClientPeerPtr&)`
    ArenaListener& onLogin(auto operation) {
        listener.registerCallBack<host::PlayerLoginEvent>(std::bind_front(operation, match));
        return *this;
    }

    /// `void (Player&)`
    ArenaListener& onLogout(auto operation) {
        listener.registerCallBack<host::PlayerLogoutEvent>(
            [call = std::bind_front(operation, match)](BasePlayer& player) { call(Players<Player>::of(player)); });
        return *this;
    }

    /// `void (Player&)`
    ArenaListener& onReady(auto operation) { return onSpawn<host::PlayerReadyEvent>(operation); }
    /// `void (Player&)`
    ArenaListener& onRespawn(auto operation) { return onSpawn<host::PlayerRespawnEvent>(operation); }

    /// `bool (const Hit<Player>&)`: false cancels the hit.
    ArenaListener& onHurt(auto operation) {
        listener.registerCallBack<host::PlayerAttackedEvent>(
            [call = std::bind_front(operation, match), registry = players](
                host::PlayerEntity& hurt, host::PlayerEntity* source, std::string_view damageType, double& damage) {
                const auto victim = registry.byEntity(&hurt), attacker = registry.byEntity(source);
                return call(Hit<Player>{victim.get(), attacker.get(), source != nullptr, damageType, damage});
            });
        return *this;
    }

    /// `void (Player& dead, Player* killer)`: the killer is null unless another player of the match killed him.
    ArenaListener& onDie(auto operation) { return onDeath(operation, /*countsAnySource*/ false); }
    /// `void (Player& dead, Player* killer)`, where the killer is any other player of the match whose hit it was, even
    /// if the host does not count the death a kill. A match registers one of the two.
    ArenaListener& onDieByAnyHit(auto operation) { return onDeath(operation, /*countsAnySource*/ true); }

    /// `bool (Player*, const Vector3& to)`: false refuses the move. The mover is null unless he is a player of the
    /// match.
    ArenaListener& onMove(auto operation) {
        listener.registerCallBack<host::PlayerMoveEvent>([call = std::bind_front(operation, match), registry = players](
                                                             host::PlayerEntity& body, const Vector3& to) {
            // All zero is a move without a position.
            return to == VectorUtil::ZERO || call(registry.byEntity(&body).get(), to);
        });
        return *this;
    }

    /// Players can move while this flag of the match is set.
    ArenaListener& allowMoveWhile(const bool& flag) {
        listener.registerCallBack<host::PlayerMoveEvent>([&flag](host::PlayerEntity&, const Vector3&) { return flag; });
        return *this;
    }

private:
    ArenaListener& onDeath(auto operation, bool countsAnySource) {
        listener.registerCallBack<host::PlayerDieEvent>(
            [call = std::bind_front(operation, match), registry = players, countsAnySource](
                host::PlayerEntity& body, bool isKilledByPlayer, host::PlayerEntity* source) {
                const auto dead = registry.byEntity(&body);
                const auto killer = registry.byEntity(isKilledByPlayer || countsAnySource ? source : nullptr);
                if (dead) call(*dead, killer != dead ? killer.get() : nullptr);
                return true;
            });
        return *this;
    }

    template <class Event>
    ArenaListener& onSpawn(auto operation) {
        listener.registerCallBack<Event>([call = std::bind_front(operation, match)](BasePlayer& player) {
            call(Players<Player>::of(player));
            return alwaysNightVision;
        });
        return *this;
    }

    BaseListener& listener;
    Players<Player> players;
    Match* match;
};

} // namespace gamelayer::common
