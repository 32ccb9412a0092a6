/*
 * Turns a table row into the object that carries out its weapon property. makeProperty picks a
 * subclass by the row's type and moves the row into it; the subclass overrides just the hooks it
 * needs. Hit kinds act in onPlayerUsed on the target, the attacker or the damage, capacity kinds
 * change a maximum on get and take it back on remove, and held potions follow equip and unload.
 * The objects are const and shared by their holders, so whatever belongs to one player is stored
 * on that player.
 */
#include "Game/g1043/server/property/PropertyMapping.h"

#include <algorithm>

#include "Game/g1043/server/GameMatch.h"
#include "Game/g1043/server/property/BaseProperty.h"
#include "engine_base/define/PotionID.h"

namespace gamelayer::g1043 {
namespace {

/// The damage of a deadly hit.
constexpr double spikeDamage = 99999;

// A row without a value counts as 0: no spike chance, no healing, no added capacity.
double valueOf(const PropertyRow& row) {
    return row.value.value_or(0);
}

/// Potion levels and seconds were checked to be whole when the table was read.
int wholeValue(const std::optional<double>& number) {
    // The cast cuts a fraction off, and a missing number becomes 0.
    return static_cast<int>(number.value_or(0));
}

// Sets the target alight and leaves the attacker's id on him, so that later burn damage can be
// traced to its cause. A hit by somebody else replaces the id.
class FireProperty final : public BaseProperty {
public:
    using BaseProperty::BaseProperty;
    void onPlayerUsed(GamePlayer& player, GamePlayer& target, double& /*damage*/) const override {
        target.setOnFire(config.duration.value_or(0));
        target.onFireDamageUid = player.userId;
    }
};

// Slows the target. Unlike fire and poison it records no attacker, as the slowdown itself does no
// damage.
class SubSpeedProperty final : public BaseProperty {
public:
    using BaseProperty::BaseProperty;
    void onPlayerUsed(GamePlayer& /*player*/, GamePlayer& target, double& /*damage*/) const override {
        target.addEffect(PotionID::MOVE_SLOWDOWN, wholeValue(config.duration), wholeValue(config.value));
    }
};

// Poisons the target and stores who did it, in a field apart from the fire's, so the two causes do
// not overwrite each other.
class PoisonProperty final : public BaseProperty {
public:
    using BaseProperty::BaseProperty;
    void onPlayerUsed(GamePlayer& player, GamePlayer& target, double& /*damage*/) const override {
        target.addEffect(PotionID::POISON, wholeValue(config.duration), wholeValue(config.value));
        target.onPosionDamageUid = player.userId;
    }
};

/// A deadly hit by chance, drawn from a stream named by the row id, which every holder of the row shares.
class SpikeProperty final : public BaseProperty {
public:
    // The row is moved into the base first, so the body has to read config; the parameter is
    // already emptied.
    SpikeProperty(PropertyRow row, RandomUtil& streams) : BaseProperty(std::move(row)), randomUtil(streams) {
        randomUtil.setRandomSeed();
        const double chance = valueOf(config);
        // Column 1 is the hit and column 2 the miss: a chance of 30 gives 0.3 and 0.7. Above 100
        // the miss weight stays at 0 instead of going negative.
        randomUtil.initRandomSeed(config.id, {chance / 100, std::max((100 - chance) / 100, 0.0)});
    }
    void onPlayerUsed(GamePlayer& /*player*/, GamePlayer& target, double& damage) const override {
        // The rare draw that gives no column counts as a hit.
        if (randomUtil.get(config.id).value_or(0) > 1) return;
        // The computed damage is replaced, not added to, and the flag marks the target as killed
        // by a spike.
        damage = spikeDamage;
        target.killBySpike = true;
    }

private:
    // Being a reference, it lets the const hook draw numbers, which changes the stream. The
    // generator must outlive the property.
    RandomUtil& randomUtil;
};

// Heals the attacker by a percentage of the damage: 40 damage at a value of 25 gives 10 health. It
// reads the damage as it stands at that moment, so a change made earlier on the same hit counts
// too.
class BloodsuckingProperty final : public BaseProperty {
public:
    using BaseProperty::BaseProperty;
    void onPlayerUsed(GamePlayer& player, GamePlayer& /*target*/, double& damage) const override {
        player.addHealth(damage * valueOf(config) / 100);
    }
};

/// Disarm and bleeding: the de-buff of the row's kind on the hit player.
class DeBuffProperty final : public BaseProperty {
public:
    using BaseProperty::BaseProperty;
    void onPlayerUsed(GamePlayer& player, GamePlayer& target, double& /*damage*/) const override {
        // The whole row is passed on, since both disarm and bleeding come through this class.
        player.match.deBuffs.createDeBuff(player, target, config);
    }
};

class MaxHealthProperty final : public BaseProperty {
public:
    using BaseProperty::BaseProperty;
    void onPlayerGet(GamePlayer& player) const override { change(player, valueOf(config)); }
    void onPlayerRemove(GamePlayer& player) const override { change(player, -valueOf(config)); }

private:
    // Get and remove share this step with opposite signs, so the pair cancels out. changeMaxHealth
    // is given the new total, not the difference: 20 raised by 10 passes 30, and the removal
    // passes 20 again.
    static void change(GamePlayer& player, double amount) {
        player.maxHealth += amount;
        player.changeMaxHealth(player.maxHealth);
    }
};

/// In the royale a raised capacity leaves the armour as it is; elsewhere the armour fills it.
class MaxDefenseProperty final : public BaseProperty {
public:
    using BaseProperty::BaseProperty;
    void onPlayerGet(GamePlayer& player) const override {
        player.addMaxDefense(valueOf(config), !player.match.config.isChicken());
    }
    void onPlayerRemove(GamePlayer& player) const override {
        player.subMaxDefense(valueOf(config), !player.match.config.isChicken());
    }
};

/// A potion on the holder while the item is in his hand.
class HeldPotionProperty final : public BaseProperty {
public:
    // Speed and jump differ only in the potion id, which makeProperty supplies.
    HeldPotionProperty(PropertyRow row, int potionId) : BaseProperty(std::move(row)), potion(potionId) {}
    void onPlayerEquip(GamePlayer& player) const override {
        player.addEffect(potion, wholeValue(config.duration), wholeValue(config.value));
    }
    // The potion is removed when the item leaves the hand, even if its duration has not run out.
    void onPlayerUnload(GamePlayer& player) const override { player.removeEffect(potion); }

private:
    int potion;
};

class FrozenProperty final : public BaseProperty {
public:
    using BaseProperty::BaseProperty;
    void onPlayerUsed(GamePlayer& /*player*/, GamePlayer& target, double& /*damage*/) const override {
        target.setOnFrozen(config.duration.value_or(0));
    }
};

} // namespace

std::shared_ptr<const BaseProperty> makeProperty(GameMatch& match, PropertyRow row) {
    // This view looks into the row, which is moved away only in a return statement, so no
    // comparison reads it afterwards. Whole strings are compared, so "1" does not match "10".
    const std::string_view type = row.type;
    if (type == PropertyType::Fire) return std::make_shared<const FireProperty>(std::move(row));
    if (type == PropertyType::SubSpeed) return std::make_shared<const SubSpeedProperty>(std::move(row));
    if (type == PropertyType::Poison) return std::make_shared<const PoisonProperty>(std::move(row));
    if (type == PropertyType::Spike) return std::make_shared<const SpikeProperty>(std::move(row), match.randomUtil);
    if (type == PropertyType::Bloodsucking) return std::make_shared<const BloodsuckingProperty>(std::move(row));
    if (type == PropertyType::Disarm || type == PropertyType::Bleed)
        return std::make_shared<const DeBuffProperty>(std::move(row));
    if (type == PropertyType::MaxHealth) return std::make_shared<const MaxHealthProperty>(std::move(row));
    if (type == PropertyType::MaxDefense) return std::make_shared<const MaxDefenseProperty>(std::move(row));
    if (type == PropertyType::AddSpeed)
        return std::make_shared<const HeldPotionProperty>(std::move(row), PotionID::MOVE_SPEED);
    if (type == PropertyType::AddJump)
        return std::make_shared<const HeldPotionProperty>(std::move(row), PotionID::JUMP);
    if (type == PropertyType::Frozen) return std::make_shared<const FrozenProperty>(std::move(row));
    return nullptr;
}

// These are the kinds whose numbers pass through wholeValue, where 2.5 would become 2. A new
// potion kind has to be added here as well as to makeProperty.
bool isPotionKind(std::string_view type) {
    return type == PropertyType::SubSpeed || type == PropertyType::Poison || type == PropertyType::AddSpeed ||
           type == PropertyType::AddJump;
}

} // namespace gamelayer::g1043
