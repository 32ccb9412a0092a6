#pragma once

#include <map>
#include <memory>

#include "Game/g1025/server/Define.h"

namespace gamelayer::g1025 {

class GamePlayer;

/// Whatever figure of the match a player can hit: heroes, guards, builders, stocks, boxes and portals. The match
/// finds it by the entity id of its figure. It is made shared, and registers itself once it is made.
class GameNpc : public std::enable_shared_from_this<GameNpc> {
public:
    GameNpc() = default;
    GameNpc(const GameNpc&) = delete;
    GameNpc& operator=(const GameNpc&) = delete;
    virtual ~GameNpc() = default;

    virtual void onPlayerHit(GamePlayer& player) = 0;

    /// Of its figure while it stands; none before and after.
    EntityId entityId;
};

/// The figures that a hit reaches, by entity id. It shares their ownership with whatever made them; taking one out
/// twice is harmless, and the same object may come back under a new id.
class NpcRegistry {
public:
    void add(const std::shared_ptr<GameNpc>& npc);
    void remove(EntityId entityId);
    /// None for an entity that holds no figure.
    std::shared_ptr<GameNpc> get(EntityId entityId) const;
    /// None as well for a figure of another kind.
    template <class Npc>
    std::shared_ptr<Npc> find(EntityId entityId) const {
        return std::dynamic_pointer_cast<Npc>(get(entityId));
    }

private:
    std::map<EntityId, std::shared_ptr<GameNpc>> npcs;
};

} // namespace gamelayer::g1025
