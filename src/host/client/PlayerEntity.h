#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "engine_base/util/VectorUtil.h"
#include "host/client/Entity.h"

namespace gamelayer::host::client {

/// The entity of a player whom this client sees.
class PlayerEntity : public Entity {
public:
    /// The user who plays it.
    virtual UserId getPlatformUserId() const = 0;
    /// The name above its head.
    virtual std::string getEntityName() const = 0;
    /// 1 or 2.
    virtual int getSex() const = 0;
    /// 0 without a team.
    virtual int getTeamId() const = 0;
    /// False once it has died.
    virtual bool isEntityAlive() const = 0;
    /// In blocks.
    virtual double getWidth() const = 0;
    /// Whether it holds another player.
    virtual bool isGrab() const = 0;
    /// Whether another player holds it.
    virtual bool isBeGrab() const = 0;
    /// Whether it hides its power from others.
    virtual bool isConcealPower() const = 0;
    /// Whether it flies now.
    virtual bool getIsFlying() const = 0;

    /// Where it stands.
    virtual Vector3 getPosition() const = 0;
    /// Puts it there at once.
    virtual void setPosition(const Vector3& position) = 0;
    /// In degrees, not reduced to one turn.
    virtual double getYaw() const = 0;
    /// `getYaw` reads it back.
    virtual void setRotationYaw(double degrees) = 0;
    /// In degrees.
    virtual double getPitch() const = 0;
    /// `getPitch` reads it back.
    virtual void setRotationPitch(double degrees) = 0;

    /// 1 is the normal size.
    virtual double getScale() const = 0;
    /// `getScale` reads it back.
    virtual void setScale(double scale) = 0;
    /// Hides or shows its model on this client.
    virtual void setActorInvisible(bool invisible) = 0;
    /// Scales the distance up to which it is drawn.
    virtual void setRenderDistanceWeight(double weight) = 0;
    /// Draws it even when it is out of view.
    virtual void setIgnoreFrustumCheck(bool ignore) = 0;
    /// Attaches an effect under a name of the caller's choice.
    virtual void addCustomEffect(std::string_view name, std::string_view effectName, int duration, double scale) = 0;
    /// Whether an effect is attached under that name.
    virtual bool hasEntityFeature(std::string_view name) const = 0;
    /// Takes off the effect of that name.
    virtual void clearEntityFeature(std::string_view name) = 0;

    /// Whether the engine reports the actions of its upper body.
    virtual void setUpperActionListenable(bool listenable) = 0;
    /// Sets the action of its upper body.
    virtual void setUpperAction1(int actionState) = 0;
    /// Plays an action of its upper body for a while.
    virtual void setInsertUpperAction1(int actionState, int duration, int holdItemId) = 0;
    /// Plays an action with an item in hand.
    virtual void setClientAction(int holdItemId, int animateType, int actionState) = 0;
    /// Has the engine apply the upper body's action at its next update.
    virtual void setNeedUpdateUpperAction() = 0;
    /// Names the action that it plays.
    virtual void setPlayActionName(std::string_view name) = 0;
};

/// The local player's balances, as the server last sent them.
class Wallet {
public:
    virtual ~Wallet() = default;
    /// Coin 1 is both kinds of diamond together, 2 golds, 3 the game currency.
    virtual std::int64_t getMoneyByCoinId(int coinId) const = 0;
    /// Coin 2.
    virtual std::int64_t getGolds() const = 0;
    /// One part of coin 1.
    virtual std::int64_t getDiamondsBlues() const = 0;
    /// The other part of coin 1.
    virtual std::int64_t getDiamondsGolds() const = 0;
    /// Coin 3.
    virtual std::int64_t getCurrency() const = 0;
    /// The amount of one of the coins that a map defines.
    virtual std::int64_t getCoinNum(int coinId) const = 0;
};

class Inventory {
public:
    virtual ~Inventory() = default;
    /// How many of its slots are free.
    virtual int getEmptyStackCount() const = 0;
};

/// The entity of the player at this device.
class LocalPlayer : public PlayerEntity {
public:
    /// Lives as long as this handle.
    virtual const Wallet& getWallet() const = 0;
    /// Lives as long as this handle.
    virtual const Inventory& getInventory() const = 0;
};

/// Another player has come into sight, or has a new entity.
struct OtherPlayerSpawnEvent : HostEvent<void(const std::shared_ptr<PlayerEntity>&)> {
    static constexpr std::string_view name = "OtherPlayerSpawnEvent";
};

/// The local player has a new entity.
struct PlayerRebirthEvent : HostEvent<void(const std::shared_ptr<LocalPlayer>&)> {
    static constexpr std::string_view name = "PlayerRebirthEvent";
};

/// A user has entered the room.
struct PlayerLoginEvent : HostEvent<void(UserId, int teamId)> {
    static constexpr std::string_view name = "PlayerLoginEvent";
};

/// A user has left the room.
struct PlayerLogoutEvent : HostEvent<void(UserId)> {
    static constexpr std::string_view name = "PlayerLogoutEvent";
};

/// A user's entity has died, be he the local one or another.
struct LuaPlayerDeathEvent : HostEvent<void(UserId)> {
    static constexpr std::string_view name = "LuaPlayerDeathEvent";
};

} // namespace gamelayer::host::client
