#pragma once

#include <optional>
#include <string_view>

#include "engine_base/Ids.h"
#include "host/HostEvent.h"

namespace gamelayer::host {

/// The health, food and potion effects of a player entity.
///
/// Health that reaches 0 kills him: `PlayerDieEvent` is raised once, without a hurt event and without a killer, inside
/// the call or after the running handler. Healing does not revive.
class PlayerVitals {
public:
    virtual ~PlayerVitals() = default;

    virtual double getHealth() const = 0;
    virtual void setEntityHealth(double health) = 0;
    /// Adds to his health; a negative amount takes from it.
    virtual void heal(double amount) = 0;
    virtual double getMaxHealth() const = 0;
    /// Sets the maximum and, unless `unChangeCurrent`, fills him up to it.
    virtual void changeMaxHealth(double health, bool unChangeCurrent) = 0;
    /// Sets the maximum alone.
    virtual void changeMaxHealthSingle(double health) = 0;
    /// The hearts that his client shows.
    virtual void changeHeart(double health, double maxHealth) = 0;
    virtual bool isDead() const = 0;
    virtual bool isEntityAlive() const = 0;

    /// None if he has no food stats.
    virtual std::optional<int> getFoodLevel() const = 0;
    /// Does nothing if he has no food stats.
    virtual void setFoodLevel(int level) = 0;
    /// The experience bar that his client shows.
    virtual void updateExp(int level, double exp, double maxExp) = 0;
    /// The defence bar that his client shows. The host hurts him no less for it: the layer deals with defence.
    virtual void changeDefense(double defense, double maxDefense) = 0;
    /// The attack that his client shows. The host hits no harder for it.
    virtual void changeAttack(double attack, double maxAttack) = 0;

    /// Gives the effect of that `PotionID`.
    virtual void addEffect(int id, int seconds, int level) = 0;
    virtual void removeEffect(int id) = 0;
    virtual void clearEffects() = 0;
    virtual void addNightVisionPotionEffect(int seconds) = 0;
    /// Poisons him for so long.
    virtual void addPoisonPotionEffect(int seconds) = 0;
    virtual void setOnFire(double time) = 0;
    virtual void setOnFrozen(double time) = 0;
};

/// An effect that `addEffect` or a potion gave has run out, or the host took it away; the id is a `PotionID`. Not
/// raised for `removeEffect` and `clearEffects`.
struct PlayerPotionEffectFinishedEvent : HostEvent<void(Rakssid, int potionId)> {
    static constexpr std::string_view name = "PlayerPotionEffectFinishedEvent";
};

} // namespace gamelayer::host
