#pragma once

#include "engine_base/value/Field.h"

namespace gamelayer::g1043 {

class GameMatch;

/// A row of the skill table.
struct SkillRow;

/// The gadget skills of "Skill.csv"; each row is a host skill item.
class SkillConfig {
public:
    void init(GameMatch& match, const Field& rows);

    /// The row whose item casts it; none for an item without one.
    const SkillRow* getSkill(int itemId) const;
};

} // namespace gamelayer::g1043
