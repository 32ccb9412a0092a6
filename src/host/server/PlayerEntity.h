#pragma once

#include <memory>

#include "host/server/Entity.h"
#include "host/server/PlayerItems.h"
#include "host/server/PlayerLooks.h"
#include "host/server/PlayerMotion.h"
#include "host/server/PlayerVitals.h"
#include "host/server/Wallet.h"

namespace gamelayer::host {

/// State that the host keeps on a player for another kind of game. The layer only passes it on.
class GameKindState {
public:
    virtual ~GameKindState() = default;
};

/// A player's body in the world. A respawn and a second login each give him a new one.
class PlayerEntity : public virtual Entity,
                     public virtual PlayerItems,
                     public virtual PlayerVitals,
                     public virtual PlayerMotion,
                     public virtual PlayerLooks,
                     public virtual Wallet {
public:
    virtual UserId getPlatformUserId() const = 0;
    /// The connection that this body belongs to.
    virtual Rakssid getRaknetID() const = 0;
    virtual int getTeamId() const = 0;
    virtual void setTeam(int team) = 0;
    /// The class that he plays, 0 for none: the host offers him the skill items of that class (`SkillItem`).
    virtual void setOccupation(int occupationId) = 0;
    /// Takes over the state of the user's earlier body, with all that it carries if `keepAll`.
    virtual void clonePlayer(PlayerEntity& earlier, bool keepAll) = 0;

    // Null where the game is of another kind.
    virtual std::shared_ptr<GameKindState> getTolvrin() = 0;
    virtual std::shared_ptr<GameKindState> getPlumecrest() = 0;
};

using PlayerEntityPtr = std::shared_ptr<PlayerEntity>;

} // namespace gamelayer::host
