/*
 * Models what a client knows of entities, and what its user owns. A player's state lies in public
 * fields: the owner of the game writes them and the layer reads them through getters. Calls from
 * the layer change a field, go to the trace, or both. Wallet and inventory are shared by pointer,
 * so every entity given the same belongings shows a new balance at once.
 */
#pragma once

#include <cstdint>
#include <map>
#include <set>
#include <string>

#include "engine_base/define/EntityType.h"
#include "host/client/PlayerEntity.h"
#include "standin/Trace.h"

namespace gamelayer::standin::client {

// An entity that is not a player. It answers to its exact type only, whereas `Player` also passes
// as a living being.
class Entity final : public host::client::Entity {
public:
    Entity(EntityId entityId, int entityType) : id(entityId), type(entityType) {}

    const EntityId id;
    const int type;

    EntityId hashCode() const override { return id; }
    bool isA(int entityType) const override { return entityType == type; }
};

struct Wallet final : host::client::Wallet {
    std::int64_t diamondsBlues = 0, diamondsGolds = 0, golds = 0, currency = 0;
    // Amounts by coin id for `getCoinNum` alone; `getMoneyByCoinId` does not look here.
    std::map<int, std::int64_t> mapCoins;

    std::int64_t getMoneyByCoinId(int coinId) const override {
        // Coin 1 is both kinds of diamonds together: 30 blue and 5 gold ones give 35. Ids other
        // than 1, 2 and 3 give 0.
        return coinId == 1 ? diamondsBlues + diamondsGolds : coinId == 2 ? golds : coinId == 3 ? currency : 0;
    }
    std::int64_t getGolds() const override { return golds; }
    std::int64_t getDiamondsBlues() const override { return diamondsBlues; }
    std::int64_t getDiamondsGolds() const override { return diamondsGolds; }
    std::int64_t getCurrency() const override { return currency; }
    // `at` throws for a missing id, hence the check; such a coin counts as 0.
    std::int64_t getCoinNum(int coinId) const override { return mapCoins.contains(coinId) ? mapCoins.at(coinId) : 0; }
};

struct Inventory final : host::client::Inventory {
    // A plain setting: no items are modelled, so nothing here uses up a stack.
    int emptyStacks = 36;

    int getEmptyStackCount() const override { return emptyStacks; }
};

/// Who plays an entity.
struct Identity {
    UserId userId;
    std::string name;
    int sex = 1;
    int teamId = 0;
};

/// What the local user owns, whichever entity he plays.
struct Belongings {
    Wallet wallet;
    Inventory inventory;
};

/// Any player's entity. Its calls go into the trace with its id first.
class Player final : public host::client::LocalPlayer {
public:
    // `owned` must not be null, since `getWallet` and `getInventory` dereference it. It points to
    // const: the entity only reads the balances, and changes come through the owner's pointer.
    Player(Recorder recorder, EntityId entityId, Identity who, std::shared_ptr<const Belongings> owned)
        : identity(std::move(who)), record(std::move(recorder)), id(entityId), belongings(std::move(owned)) {}

    Identity identity;
    Vector3 position;
    double yaw = 0, pitch = 0, scale = 1;
    // Written from outside. `RoomClient`, for one, copies `isFlying` from the server's body and
    // checks `isAlive` before it reports a death.
    bool isAlive = true, isFlying = false, isInvisible = false;

    EntityId hashCode() const override { return id; }
    bool isA(int entityType) const override;
    UserId getPlatformUserId() const override { return identity.userId; }
    std::string getEntityName() const override { return identity.name; }
    int getSex() const override { return identity.sex; }
    int getTeamId() const override { return identity.teamId; }
    bool isEntityAlive() const override { return isAlive; }
    // Follows the scale: 0.6 at scale 1, 1.2 at scale 2.
    double getWidth() const override { return 0.6 * scale; }
    // Fixed answers, as there is no state here for grabbing or concealing.
    bool isGrab() const override { return false; }
    bool isBeGrab() const override { return false; }
    bool isConcealPower() const override { return false; }
    bool getIsFlying() const override { return isFlying; }
    const host::client::Wallet& getWallet() const override { return belongings->wallet; }
    const host::client::Inventory& getInventory() const override { return belongings->inventory; }

    // These are set every frame in follow mode, and so stay out of the trace.
    Vector3 getPosition() const override { return position; }
    // The value is taken as it is, without any check against the world.
    void setPosition(const Vector3& value) override { position = value; }
    double getYaw() const override { return yaw; }
    void setRotationYaw(double degrees) override { yaw = degrees; }
    double getPitch() const override { return pitch; }
    void setRotationPitch(double degrees) override { pitch = degrees; }
    void setActorInvisible(bool invisible) override { isInvisible = invisible; }

    double getScale() const override { return scale; }
    // The assignment is itself the argument, so the field changes and the new value is traced.
    // Arguments are evaluated before the call, so `scale` is set even while the trace is switched
    // off.
    void setScale(double value) override { record("setScale", id, scale = value); }
    void setRenderDistanceWeight(double weight) override { record("setRenderDistanceWeight", id, weight); }
    void setIgnoreFrustumCheck(bool ignore) override { record("setIgnoreFrustumCheck", id, ignore); }
    void addCustomEffect(std::string_view name, std::string_view effectName, int duration, double size) override;
    // A feature counts as present from `addCustomEffect` until `clearEntityFeature` with the same
    // name.
    bool hasEntityFeature(std::string_view name) const override { return effects.contains(name); }
    void clearEntityFeature(std::string_view name) override;
    // From here on the calls are only recorded; no getter shows their result.
    void setUpperActionListenable(bool listenable) override { record("setUpperActionListenable", id, listenable); }
    void setUpperAction1(int actionState) override { record("setUpperAction1", id, actionState); }
    void setInsertUpperAction1(int actionState, int duration, int holdItemId) override {
        record("setInsertUpperAction1", id, actionState, duration, holdItemId);
    }
    void setClientAction(int holdItemId, int animateType, int actionState) override {
        record("setClientAction", id, holdItemId, animateType, actionState);
    }
    void setNeedUpdateUpperAction() override { record("setNeedUpdateUpperAction", id); }
    void setPlayActionName(std::string_view name) override { record("setPlayActionName", id, name); }

private:
    Recorder record;
    EntityId id;
    std::shared_ptr<const Belongings> belongings;
    // Names only; the effect, duration and size that came with them are found in the trace.
    std::set<std::string, std::less<>> effects;
};

} // namespace gamelayer::standin::client
