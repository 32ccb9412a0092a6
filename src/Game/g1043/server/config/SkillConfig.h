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
};

} // namespace gamelayer::g1043
