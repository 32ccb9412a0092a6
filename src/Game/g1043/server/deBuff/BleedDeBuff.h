#pragma once

#include "Game/g1043/server/deBuff/BaseDeBuff.h"

namespace gamelayer::g1043 {

/// Takes `value` health from the target at every period, past his armour, credited to the attacker. It ends at its
/// first action after the target's death.
class BleedDeBuff final : public BaseDeBuff {
public:
    using BaseDeBuff::BaseDeBuff;

    void doAction() override;
};

} // namespace gamelayer::g1043
