#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine_base/value/Field.h"

namespace gamelayer::host {
struct SkillItem;
}

namespace gamelayer::g1043 {

class GameMatch;

/// A row of the skill table. A numeric cell that holds no number leaves its field without a value.
struct SkillRow {
    /// Also the host's skill id.
    std::string id;
    /// The gadget that casts it.
    std::optional<double> itemId;
    // How the host throws it.
    std::optional<double> moveSpeed;
    /// Above 0 throws it in an arc.
    std::optional<double> dropSpeed;
    std::optional<double> distance;
    std::optional<std::string> atlasName;
    std::optional<std::string> iconName;
    std::optional<std::string> effectName;
    /// The world effect shown where it lands, for so many milliseconds.
    std::optional<std::string> hitEffectName;
    std::optional<double> hitEffectTime;
    std::optional<double> freeCd;
    /// Half the box along x, z and y.
    std::optional<double> length;
    std::optional<double> width;
    std::optional<double> height;
    /// "1" the caster, "2" his team mates, "3" the others; a code may come twice.
    std::vector<std::string> targets;
    /// The most players that one action reaches.
    std::optional<double> effectNum;
    /// Acts once and ends at once.
    bool isMoment = false;
    /// Seconds of life, and between two actions.
    std::optional<double> duration;
    std::optional<double> effectCd;
    /// The kind, by id.
    std::string type;
    /// The kind's main amount: a heal, armour, a bonus or damage.
    std::optional<double> damage;
};

/// The gadget skills of "Skill.csv", in file order; each row is a host skill item.
class SkillConfig {
public:
    void init(GameMatch& match, const Field& rows);

    static host::SkillItem newSkillItem(const SkillRow& row);
    /// The row whose item casts it; none for an item without one. Of two rows for one item, the first.
    const SkillRow* getSkill(int itemId) const;

    std::vector<SkillRow> skills;
};

} // namespace gamelayer::g1043
