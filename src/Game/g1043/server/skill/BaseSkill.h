#pragma once

#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "Game/common/area/Area.h"
#include "Game/common/skill/SkillTargets.h"
#include "engine_base/Clock.h"
#include "engine_base/Ids.h"
#include "engine_base/util/VectorUtil.h"
#include "host/server/TimerApi.h"

namespace gamelayer::g1043 {

class GameMatch;
class GamePlayer;
struct SkillRow;

/// A gadget skill that a player has cast: a box around the point where it lands, the players who may be reached,
/// fixed at the cast, and the bonuses of the caster's gadget. It acts at once, then at every age that is a whole
/// multiple of `effectCd`, and ends at the first tick at which its age reaches `duration`; a moment skill ends at
/// once. It holds user ids and looks every player up again. The manager makes it and then starts it, so that a kind
/// acts through its hooks; whoever runs it holds it until the call ends, since it may end itself midway.
class BaseSkill : public std::enable_shared_from_this<BaseSkill> {
public:
    static constexpr std::string_view TARGET_OWN = common::SkillTarget::Own;
    static constexpr std::string_view TARGET_TEAMMATE = common::SkillTarget::TeamMate;
    static constexpr std::string_view TARGET_ENEMY = common::SkillTarget::Enemy;

    BaseSkill(GameMatch& gameMatch, const SkillRow& config, const GamePlayer& caster, const Vector3& position);
    BaseSkill(const BaseSkill&) = delete;
    BaseSkill& operator=(const BaseSkill&) = delete;
    virtual ~BaseSkill() = default;

    /// Reads the bonuses, fixes the box and the targets, shows the cast, registers and acts.
    void start();

    /// None when the caster has left.
    std::shared_ptr<GamePlayer> getCreator() const;
    bool inArea(const Vector3& position) const;
    void onTick(host::Ticks tick);
    /// Seconds of life left: `duration` less the age.
    double getLastTime() const;
    /// The bonus of that attribute id; 0 for one that the gadget lacks.
    double getAttributeById(std::string_view id) const;
    /// Ends it: the kind's clean-up, then out of the registry. Only the first call does anything.
    void onRemove();

    /// The registry key while registered; empty before and after.
    std::string uniqueId;
    double itemId = 0;
    double length = 0;
    double width = 0;
    double height = 0;
    bool isMoment = false;
    double effectNum = 0;
    double duration = 0;
    /// Without one, or with 0, it acts only when cast.
    std::optional<double> effectCd;
    std::string type;
    double damage = 0;
    UnixTime createTime = 0;
    UserId creatorUid;
    Vector3 initPos;
    std::vector<UserId> targets;
    /// The bonuses of the caster's gadget, by attribute id.
    std::map<std::string, double, std::less<>> attributes;
    common::Area area;

protected:
    /// Fills `attributes` from the caster's gadget entries of the skill's item.
    virtual void initAttributes(double forItemId);
    /// The kind adds its bonuses here, before the box is fixed.
    virtual void onInitAttributeFinish() {}
    virtual void createSkillEffect(const std::optional<std::string>& name, double time);
    virtual void onPlayerEffected(GamePlayer& /*player*/) {}
    /// Undoes what the kind applied.
    virtual void onDestroy() {}

    /// The world effect where it lands, turned as the caster looks, when the name is longer than 6 characters and
    /// the time above 0.
    void showWorldEffect(const std::optional<std::string>& name, double time) const;
    /// The same condition, for a custom effect of that key on the caster.
    void showCasterEffect(std::string_view key, const std::optional<std::string>& name, double time) const;
    /// Skill damage, credited to the caster: through the target's armour, then off his health. Nothing when the
    /// caster has left. A kill kind names the skill in the caster's kill combo.
    void dealSkillDamage(GamePlayer& target, double amount, std::string_view killKind = {});
    /// Grows each axis of the box by the whole value.
    void addArea(double value);

    GameMatch& match;

private:
    void initArea();
    void initTargetPlayers(const std::vector<std::string>& codes);
    void onCreate();
    std::vector<std::shared_ptr<GamePlayer>> getEffectPlayers() const;
    void doAction();

    // What the start takes from the row.
    std::vector<std::string> targetCodes;
    std::optional<std::string> hitEffectName;
    double hitEffectTime = 0;
};

/// The players whom a skill changes once each, by user id, so that their change can be taken back at its end.
class AffectedPlayers {
public:
    /// Records him; false if he was recorded already.
    bool add(UserId userId) { return players.insert(userId).second; }
    /// Empties the record and gives those of it who are still in the game.
    std::vector<std::shared_ptr<GamePlayer>> takeStillPresent(const GameMatch& match);

private:
    std::set<UserId> players;
};

} // namespace gamelayer::g1043
