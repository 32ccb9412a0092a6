#pragma once

#include <string>
#include <string_view>

#include "engine_base/Ids.h"
#include "engine_base/util/VectorUtil.h"
#include "host/HostEvent.h"

namespace gamelayer::host {

/// How the host moves and arms the creatures of one id. Distances, speeds and pauses are in the host's own units.
struct MonsterSetting {
    int monsterId = 0;
    /// The name of its behaviour tree.
    std::string monsterBtTree{};
    /// The model that the host shows.
    std::string actorName{};
    int monsterType = 0;
    int attackType = 0;
    /// Whether it attacks by itself.
    bool isAutoAttack = false;
    double attackDistance = 0;
    /// The pause between attacks.
    double attackCd = 0;
    int attackCount = 0;
    double moveSpeed = 0;
    double patrolDistance = 0;
    double chaseRange = 0;
    int skillId = 0;
    /// The pause between uses of the skill.
    double skillCd = 0;
    /// The effect of a ranged attack.
    std::string bombEffect{};
};

/// The host's monsters. An optional subject.
class MonsterApi {
public:
    static constexpr std::string_view subjectName = "MonsterApi";

    virtual ~MonsterApi() = default;
    /// Creatures that are made with the setting's id from now on behave by it.
    virtual void addMonsterSetting(const MonsterSetting& setting) = 0;
    /// The creature dies as if its health were gone: the host plays its death, then removes it. `RemoveEntityEvent`
    /// follows later. An id that names no living creature is ignored.
    virtual void killCreature(EntityId creature) = 0;
    /// The creature goes after that entity from now on, until the host or the layer changes it again.
    virtual void changeCreatureAttackTarget(EntityId creature, EntityId target) = 0;
};

/// A player hits a creature; `attackType` 0 is a hit that the host itself does not count. The layer keeps the
/// creature's health itself: false makes the hit do nothing.
struct PlayerAttackCreatureEvent : HostEvent<bool(Rakssid, EntityId creature, int attackType)> {
    static constexpr std::string_view name = "PlayerAttackCreatureEvent";
    static constexpr bool unanswered = true;
};

/// A creature's attack reaches a player. The host hurts him by nothing of its own: the layer deals the damage.
struct CreatureAttackPlayerEvent : HostEvent<void(EntityId target, EntityId thrower)> {
    static constexpr std::string_view name = "CreatureAttackPlayerEvent";
};

/// A creature's attack reaches another creature, which the host does not hurt of its own accord.
struct CreatureAttackCreatureEvent : HostEvent<void(EntityId target, EntityId thrower)> {
    static constexpr std::string_view name = "CreatureAttackCreatureEvent";
};

} // namespace gamelayer::host
