#pragma once

#include <string>
#include <string_view>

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
};

} // namespace gamelayer::host
