#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "Game/g1043/server/skill/BaseSkill.h"

namespace gamelayer::g1043 {

// The thirteen kinds of gadget skill. Each reads its own bonuses of the caster's gadget (`AttributeType`: bonus name
// to attribute id) and decides what the cast shows, what one action does to each player it reaches, and what its end
// takes back. The kinds that change a player once per skill record him and take the change back from those who are
// still in the game at the end.

/// Heals at every action.
class AddHealthSkill final : public BaseSkill {
public:
    struct AttributeType {
        static constexpr std::string_view Duration = "6011";
        static constexpr std::string_view Health = "6012";
    };
    using BaseSkill::BaseSkill;

protected:
    void onInitAttributeFinish() override;
    void createSkillEffect(const std::optional<std::string>& name, double time) override;
    void onPlayerEffected(GamePlayer& player) override;
};

/// Adds armour at every action, up to the maximum.
class AddDefenseSkill final : public BaseSkill {
public:
    struct AttributeType {
        static constexpr std::string_view Defense = "6022";
    };
    using BaseSkill::BaseSkill;

protected:
    void onInitAttributeFinish() override;
    void createSkillEffect(const std::optional<std::string>& name, double time) override;
    void onPlayerEffected(GamePlayer& player) override;
};

/// Speeds each player up once, until it ends.
class AddSpeedSkill final : public BaseSkill {
public:
    struct AttributeType {
        static constexpr std::string_view Duration = "6031";
        static constexpr std::string_view AddSpeed = "6032";
    };
    using BaseSkill::BaseSkill;

protected:
    void onInitAttributeFinish() override;
    void createSkillEffect(const std::optional<std::string>& name, double time) override;
    void onPlayerEffected(GamePlayer& player) override;
    void onDestroy() override;

private:
    AffectedPlayers players;
};

/// Adds to every hit of each player once, until it ends.
class AddAttackSkill final : public BaseSkill {
public:
    struct AttributeType {
        static constexpr std::string_view Duration = "6041";
        static constexpr std::string_view AddAttack = "6042";
    };
    using BaseSkill::BaseSkill;

protected:
    void onInitAttributeFinish() override;
    void createSkillEffect(const std::optional<std::string>& name, double time) override;
    void onPlayerEffected(GamePlayer& player) override;
    void onDestroy() override;

private:
    AffectedPlayers players;
};

/// Adds to every head shot of each player once, until it ends.
class AddHeadShotSkill final : public BaseSkill {
public:
    struct AttributeType {
        static constexpr std::string_view Duration = "6051";
        static constexpr std::string_view AddHeadShot = "6052";
    };
    using BaseSkill::BaseSkill;

protected:
    void onInitAttributeFinish() override;
    void createSkillEffect(const std::optional<std::string>& name, double time) override;
    void onPlayerEffected(GamePlayer& player) override;
    void onDestroy() override;

private:
    AffectedPlayers players;
};

/// Skill damage, shown as a grenade kill.
class GrenadeSkill final : public BaseSkill {
public:
    struct AttributeType {
        static constexpr std::string_view AddArea = "6121";
        static constexpr std::string_view Damage = "6122";
    };
    using BaseSkill::BaseSkill;

protected:
    void onInitAttributeFinish() override;
    void onPlayerEffected(GamePlayer& player) override;
};

/// Slows each player down once, until it ends.
class SubSpeedSkill final : public BaseSkill {
public:
    struct AttributeType {
        static constexpr std::string_view AddArea = "6071";
        static constexpr std::string_view Duration = "6072";
        static constexpr std::string_view SubSpeed = "6073";
    };
    using BaseSkill::BaseSkill;

protected:
    void onInitAttributeFinish() override;
    void onPlayerEffected(GamePlayer& player) override;
    void onDestroy() override;

private:
    AffectedPlayers players;
};

/// A second after each action, an invisibility potion for the skill's remaining life.
class InvisibleSkill final : public BaseSkill {
public:
    struct AttributeType {
        static constexpr std::string_view Duration = "6081";
    };
    using BaseSkill::BaseSkill;

protected:
    void onInitAttributeFinish() override;
    void createSkillEffect(const std::optional<std::string>& name, double time) override;
    void onPlayerEffected(GamePlayer& player) override;
};

/// Lets each player fly, until it ends.
class FlySkill final : public BaseSkill {
public:
    struct AttributeType {
        static constexpr std::string_view Duration = "6091";
    };
    using BaseSkill::BaseSkill;

protected:
    void onInitAttributeFinish() override;
    void createSkillEffect(const std::optional<std::string>& name, double time) override;
    void onPlayerEffected(GamePlayer& player) override;
    void onDestroy() override;

private:
    AffectedPlayers players;
};

/// Speed and damage for each player once, until it ends.
class AdrenalineSkill final : public BaseSkill {
public:
    struct AttributeType {
        static constexpr std::string_view Duration = "6061";
        static constexpr std::string_view AddSpeed = "6062";
        static constexpr std::string_view AddDamage = "6063";
    };
    /// The speed addition that it grants before bonuses.
    static constexpr double baseSpeed = 250;
    using BaseSkill::BaseSkill;

    double speed = baseSpeed;

protected:
    void onInitAttributeFinish() override;
    void createSkillEffect(const std::optional<std::string>& name, double time) override;
    void onPlayerEffected(GamePlayer& player) override;
    void onDestroy() override;

private:
    AffectedPlayers players;
};

/// A mine, shown by an item lying in the world: skill damage to each player in reach, and the first hit sets it off,
/// which ends it. The others reached by the same action still take their damage.
class LandmineSkill final : public BaseSkill {
public:
    struct AttributeType {
        static constexpr std::string_view AddArea = "6101";
        static constexpr std::string_view Duration = "6102";
        static constexpr std::string_view Damage = "6103";
    };
    using BaseSkill::BaseSkill;

    bool isBoom = false;
    /// The item lying in the world; none once removed.
    std::optional<EntityId> entityId;

protected:
    void onInitAttributeFinish() override;
    void createSkillEffect(const std::optional<std::string>& name, double time) override;
    void onPlayerEffected(GamePlayer& player) override;
    void onDestroy() override;

private:
    void onLandmineBoom(const GamePlayer& player);
};

/// Skill damage, shown as a snowstorm kill, that freezes the survivors for half the action period.
class SnowstormSkill final : public BaseSkill {
public:
    struct AttributeType {
        static constexpr std::string_view AddArea = "6111";
        static constexpr std::string_view Duration = "6112";
        static constexpr std::string_view Damage = "6113";
    };
    using BaseSkill::BaseSkill;

protected:
    void onInitAttributeFinish() override;
    void createSkillEffect(const std::optional<std::string>& name, double time) override;
    void onPlayerEffected(GamePlayer& player) override;
    void onDestroy() override;
};

/// The gas of a weapon: skill damage raised by the damage bonus of the caster's equipped weapon of the item.
class SwordGasSkill final : public BaseSkill {
public:
    using BaseSkill::BaseSkill;

    double addDamage = 0;

protected:
    void initAttributes(double forItemId) override;
    void onPlayerEffected(GamePlayer& player) override;
};

} // namespace gamelayer::g1043
