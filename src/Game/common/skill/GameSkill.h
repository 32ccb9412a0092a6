#pragma once

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "Game/common/Server.h"
#include "Game/common/area/Area.h"
#include "Game/common/skill/SkillConfig.h"
#include "Game/common/skill/SkillTargets.h"
#include "engine_base/util/NumberUtil.h"
#include "engine_server/Room.h"
#include "engine_server/player/Players.h"
#include "host/server/HostApi.h"
#include "host/server/ItemSkillApi.h"

namespace gamelayer::common {

/// What a mode decides about the skills of its players. The engine does the rest: the box, the targets fixed at the
/// cast, the cap, the action's timing and the taking back at removal.
template <class Player>
class SkillRules {
public:
    virtual ~SkillRules() = default;

    /// Target code "2", asked of every registered player other than the caster.
    virtual bool isTeamMate(const Player& caster, const Player& other) const = 0;
    /// Target code "3", asked of every registered player other than the caster.
    virtual bool isOpponent(const Player& caster, const Player& other) const = 0;
    /// Whether the skill acts at all at this moment. The caster may have left: the skill keeps him.
    virtual bool casterActs(const Player& /*caster*/) const { return true; }
    /// Whether a present target may be reached, before the box is asked.
    virtual bool isCandidate(const Player& /*target*/) const { return true; }

    /// The damage of a hit, before the floor of 0.5.
    virtual double damageOf(const SkillRecord& skill, const Player& caster, const Player& target) const = 0;
    /// Before each damaging hit, lethal or not.
    virtual void beforeHit(Player& /*caster*/, Player& /*target*/) {}
    /// The hit is lethal to a living target. His health is taken after this.
    virtual void onKill(Player& caster, Player& target) = 0;

    /// Speed: the action, and its taking back at removal.
    virtual void setSpeed(Player& target, double amount) = 0;
    virtual void restoreSpeed(Player& target) = 0;
    /// Defence: the action, which answers whether it changed something to be taken back, and the taking back.
    virtual bool setDefence(Player& /*target*/, double /*amount*/) { return false; }
    virtual void restoreDefence(Player& /*target*/) {}
    /// Teleport of the caster to the landing point, once per action.
    virtual void transfer(Player& /*caster*/, const Vector3& /*landing*/) {}
};

template <class Player>
class SkillManager;

/// One cast: a box around the landing point, the targets fixed at that moment, and an action at once and then, for a
/// lasting skill, on every step whose lifetime is a multiple of the interval, until its lifetime is over.
template <class Player>
class GameSkill {
public:
    static constexpr std::string_view TARGET_OWN = SkillTarget::Own;
    static constexpr std::string_view TARGET_TEAMMATE = SkillTarget::TeamMate;
    static constexpr std::string_view TARGET_ENEMY = SkillTarget::Enemy;
    static constexpr int EFFECT_TYPE_HEAL = 1;
    static constexpr int EFFECT_TYPE_DAMAGE = 2;
    static constexpr int EFFECT_TYPE_SPEED = 3;
    static constexpr int EFFECT_TYPE_DEFENSE = 4;
    static constexpr int EFFECT_TYPE_TRANSFER = 5;

    GameSkill(SkillManager<Player>& registry, const SkillRecord& record, std::shared_ptr<Player> caster,
              const Vector3& position)
        : manager(registry),
          skill(record),
          player(std::move(caster)),
          initPos(position),
          createTime(registry.room.clock().now()),
          area({{position.x - record.length, position.y - record.height, position.z - record.width},
                {position.x + record.length, position.y + record.height, position.z + record.width}}) {}

    const SkillRecord& record() const { return skill; }
    const std::string& uniqueId() const { return id; }
    /// Who may be reached, by user id, in the order of the codes; one may come twice.
    const std::vector<UserId>& targetIds() const { return targets; }

private:
    friend class SkillManager<Player>;

    void initTargetPlayers() {
        targets = castTargets(
            skill.targets, *player, manager.players.all(),
            [this](const Player& caster, const Player& other) { return manager.rules.isTeamMate(caster, other); },
            [this](const Player& caster, const Player& other) { return manager.rules.isOpponent(caster, other); });
    }

    void onTick(UnixTime now) {
        const double lifetime = static_cast<double>(now - createTime);
        const double duration = skill.duration.value_or(0);
        // The last action falls before the removal, which then takes its change back too.
        if (lifetime > 0 && lifetime <= duration && std::fmod(lifetime, skill.effectCd.value_or(1)) == 0) doAction();
        // A death in that action may have cleared the registry, which leaves what the skill changed.
        if (lifetime >= duration && manager.isLive(*this)) onRemove();
    }

    void doAction() {
        if (!manager.rules.casterActs(*player)) return;
        std::vector<std::shared_ptr<Player>> candidates;
        for (const UserId& userId : targets) {
            auto target = manager.players.byUserId(userId);
            if (target && manager.rules.isCandidate(*target) && area.inArea(target->getPosition())) {
                candidates.push_back(std::move(target));
            }
        }
        capTargets(candidates, skill.effectNum, manager.room.random());
        const int kind = kindOf(skill);
        if (kind == EFFECT_TYPE_TRANSFER) manager.rules.transfer(*player, initPos);
        for (const auto& target : candidates) {
            // A death that a hit raises may end the match and clear the skills: this one then stops. It may also
            // send a later candidate away, who is then no longer there to be reached.
            if (!manager.isLive(*this)) return;
            if (manager.players.byUserId(target->userId) != target) continue;
            apply(kind, *target);
            if (skill.effect.id != 0 && manager.isLive(*this)) {
                target->addEffect(whole(skill.effect.id), whole(skill.effect.time), whole(skill.effect.lv));
            }
        }
    }

    void apply(int kind, Player& target) {
        const double amount = skill.damage.value_or(0);
        switch (kind) {
            case EFFECT_TYPE_HEAL: target.addHealth(amount); break;
            case EFFECT_TYPE_DAMAGE: {
                const double damage = std::max(0.5, manager.rules.damageOf(skill, *player, target));
                manager.rules.beforeHit(*player, target);
                const double health = target.getHealth();
                if (health <= damage && health > 0) manager.rules.onKill(*player, target);
                target.subHealth(damage);
                break;
            }
            case EFFECT_TYPE_SPEED:
                manager.rules.setSpeed(target, amount);
                addRecord(target);
                break;
            case EFFECT_TYPE_DEFENSE:
                if (manager.rules.setDefence(target, amount)) addRecord(target);
                break;
            default: break;
        }
    }

    void addRecord(const Player& target) { records.insert(target.userId); }

    /// A number for the host, cut toward zero; 0 for one that no whole number holds.
    static int whole(double number) { return truncateTo<int>(number).value_or(0); }
    static int kindOf(const SkillRecord& record) { return whole(record.effectType.value_or(0)); }

    /// Takes back what it changed on those still present, and leaves the registry.
    void onRemove() {
        const int kind = kindOf(skill);
        const auto changed = std::exchange(records, {});
        for (const UserId& userId : changed) {
            const auto target = manager.players.byUserId(userId);
            if (!target) continue;
            if (kind == EFFECT_TYPE_SPEED) manager.rules.restoreSpeed(*target);
            if (kind == EFFECT_TYPE_DEFENSE) manager.rules.restoreDefence(*target);
        }
        manager.removeSkill(*this);
    }

    SkillManager<Player>& manager;
    const SkillRecord skill;
    const std::shared_ptr<Player> player;
    const Vector3 initPos;
    const UnixTime createTime;
    const Area area;
    std::vector<UserId> targets;
    std::set<UserId> records;
    std::string id;
    int order = 0;
};

/// The live skills of a match, stepped once a second while the match lets them act.
template <class Player>
class SkillManager {
public:
    using Skill = GameSkill<Player>;

    /// The rules must outlive it.
    SkillManager(Room& matchRoom, SkillRules<Player>& skillRules)
        : room(matchRoom), rules(skillRules), players(matchRoom.playerManager()) {}

    /// Casts the skill at the landing point: plays its effect there, fixes its targets, acts once, and, unless it
    /// lasts, ends at once.
    void cast(const SkillRecord& record, std::shared_ptr<Player> caster, const Vector3& position) {
        auto skill = std::make_shared<Skill>(*this, record, std::move(caster), position);
        if (const int effectId = Skill::whole(record.effectId.value_or(0)); effectId != 0) {
            room.host().require<host::ItemSkillApi>().playSkillEffect(effectId, position);
        }
        skill->initTargetPlayers();
        addSkill(skill);
        skill->doAction();
        if (record.isMoment && isLive(*skill)) skill->onRemove();
    }

    /// Steps every skill that is live now, in the order of their ids. One that leaves meanwhile is not stepped.
    void onTick() {
        const UnixTime now = room.clock().now();
        std::vector<std::shared_ptr<Skill>> live;
        for (const auto& [order, skill] : skills) live.push_back(skill);
        for (const auto& skill : live) {
            if (isLive(*skill)) skill->onTick(now);
        }
    }

    /// Drops every live skill, leaving what they changed, and counts ids from 1 again.
    void clearSkill() {
        skills.clear();
        hashCode = 1;
    }

    /// Ends every live skill as its lifetime would, taking back what it changed, then clears.
    void removeAllSkills() {
        std::vector<std::shared_ptr<Skill>> live;
        for (const auto& [order, skill] : skills) live.push_back(skill);
        for (const auto& skill : live) {
            if (isLive(*skill)) skill->onRemove();
        }
        clearSkill();
    }

    std::size_t liveCount() const { return skills.size(); }

private:
    friend class GameSkill<Player>;

    void addSkill(const std::shared_ptr<Skill>& skill) {
        skill->order = hashCode++;
        skill->id = std::to_string(skill->order);
        skills[skill->order] = skill;
    }
    /// Only that very skill: after a clear, another may hold its id.
    void removeSkill(const Skill& skill) {
        if (isLive(skill)) skills.erase(skill.order);
    }
    bool isLive(const Skill& skill) const {
        const auto found = skills.find(skill.order);
        return found != skills.end() && found->second.get() == &skill;
    }

    Room& room;
    SkillRules<Player>& rules;
    Players<Player> players;
    std::map<int, std::shared_ptr<Skill>> skills;
    int hashCode = 1;
};

} // namespace gamelayer::common
