#pragma once

#include <string_view>

#include "engine_base/Ids.h"

namespace gamelayer::host {

/// The panels of a game in which the players hold out against waves of monsters. Optional.
class DefencePanelApi {
public:
    static constexpr std::string_view subjectName = "DefencePanelApi";

    virtual ~DefencePanelApi() = default;
    /// Shows everybody the level, the monsters that it still holds and the levels left until the next boss.
    virtual void updateMonsterInfo(int level, int monstersLeft, int levelsToBoss) = 0;
    /// Shows everybody the boss's health bar; (0, 0) hides it.
    virtual void updateBossBloodStrip(double health, double maxHealth) = 0;
    /// Shows everybody the health bar of what the players defend; (0, 0) hides it.
    virtual void updateBasementLife(double health, double maxHealth) = 0;
};

} // namespace gamelayer::host
