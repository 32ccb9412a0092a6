#pragma once

#include "Game/common/skill/GameSkill.h"
#include "Game/g1022/server/GamePlayer.h"

namespace gamelayer::g1022 {

/// The skills of capture the flag: team-mates share a team id, and everybody else is an opponent. A hit counts the
/// caster's class against the target's defence, and a speed or defence skill is taken back to nothing.
class SkillRules final : public common::SkillRules<GamePlayer> {
public:
    bool isTeamMate(const GamePlayer& caster, const GamePlayer& other) const override {
        return caster.getTeamId() == other.getTeamId();
    }
    bool isOpponent(const GamePlayer& caster, const GamePlayer& other) const override {
        return caster.getTeamId() != other.getTeamId();
    }
    double damageOf(const common::SkillRecord& skill, const GamePlayer& caster,
                    const GamePlayer& target) const override {
        return (caster.attackX * skill.damage.value_or(0) + caster.damage - target.addDefense) * (1 - target.defense);
    }
    void onKill(GamePlayer& caster, GamePlayer& /*target*/) override { caster.onKill(); }
    void setSpeed(GamePlayer& target, double amount) override { target.setSpeedAddition(amount); }
    void restoreSpeed(GamePlayer& target) override { target.setSpeedAddition(0); }
    bool setDefence(GamePlayer& target, double amount) override {
        target.setAddDefense(amount);
        return true;
    }
    void restoreDefence(GamePlayer& target) override { target.setAddDefense(0); }
};

} // namespace gamelayer::g1022
