#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine_client/event/EventObservable.h"
#include "host/client/PlayerEntity.h"

namespace gamelayer::client {

class BaseProperty;

/// A player whom the client has seen. He outlives his entities: while he has none, an operation on it does nothing
/// or gives a default. A plug-in derives from it and names its class to `PlayerManager`.
class BasePlayer : public EventObservable {
public:
    using EventObservable::EventObservable;

    UserId userId;
    /// 0 while he has no entity.
    EntityId entityId;
    std::shared_ptr<host::client::PlayerEntity> Player;
    std::shared_ptr<BaseProperty> property;

    /// He has got an entity. The first time is before `init`, and a property that is set then is dropped.
    virtual void onPlayerSpawn() {}
    virtual void init() {}
    /// He leaves; he still has his entity.
    virtual void onLogout() {}
    /// He is about to be taken out of the player list.
    virtual void onRemove() {}

    /// Gives him the entity, or takes his away if that is empty.
    void onSpawn(std::shared_ptr<host::client::PlayerEntity> entity);
    void setProperty(std::shared_ptr<BaseProperty> value) { property = std::move(value); }
    bool isLocalPlayer() const;

    EntityId getEntityId() const { return entityId; }
    bool isEntityAlive() const { return Player && Player->isEntityAlive(); }
    int getTeamId() const { return Player ? Player->getTeamId() : 0; }
    int getSex() const { return Player ? Player->getSex() : defaultSex; }
    std::string getName() const { return Player ? Player->getEntityName() : std::string{}; }
    Vector3 getPosition() const { return Player ? Player->getPosition() : VectorUtil::ZERO; }
    double getScale() const { return Player ? Player->getScale() : 1; }
    double getWidth() const { return Player ? Player->getWidth() : defaultWidth; }
    bool isGrab() const { return Player && Player->isGrab(); }
    bool isBeGrab() const { return Player && Player->isBeGrab(); }
    bool isConcealPower() const { return Player && Player->isConcealPower(); }
    bool hasCustomEffect(std::string_view name) const { return Player && Player->hasEntityFeature(name); }

    void setScale(double scale);
    void setRenderDistanceWeight(double weight);
    void setIgnoreFrustumCheck(bool ignore);
    void addCustomEffect(std::string_view name, std::string_view effectName, int duration, double scale = 1);
    void clearCustomEffect(std::string_view name);
    void setUpperActionListenable(bool listenable);
    void setUpperAction1(int actionState);
    void setInsertUpperAction1(int actionState, int duration, int holdItemId);
    void setPlayerActionName(std::string_view name);
    void doClientAction(int holdItemId, int animateType, int actionState);

private:
    static constexpr int defaultSex = 1;
    static constexpr double defaultWidth = 0.6;
};

} // namespace gamelayer::client
