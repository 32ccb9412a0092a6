#pragma once

#include <string_view>

#include "engine_base/Ids.h"
#include "host/HostEvent.h"

namespace gamelayer::host {

/// The panels of a game in which the players hold out against waves of monsters. Optional.
class DefencePanelApi {
public:
    static constexpr std::string_view subjectName = "DefencePanelApi";

    virtual ~DefencePanelApi() = default;
    /// Shows the player the live ranking of the match, a JSON text whose members are the host's to read.
    virtual void updateRealTimeRankInfo(Rakssid player, std::string_view json) = 0;
    /// Shows everybody the level, the monsters that it still holds and the levels left until the next boss.
    virtual void updateMonsterInfo(int level, int monstersLeft, int levelsToBoss) = 0;
    /// Shows everybody the boss's health bar; (0, 0) hides it.
    virtual void updateBossBloodStrip(double health, double maxHealth) = 0;
    /// Shows everybody the health bar of what the players defend; (0, 0) hides it.
    virtual void updateBasementLife(double health, double maxHealth) = 0;
};

/// A player opens the live ranking. The host shows what `updateRealTimeRankInfo` sends.
struct PlayerUpdateRealTimeRankEvent : HostEvent<void(Rakssid)> {
    static constexpr std::string_view name = "PlayerUpdateRealTimeRankEvent";
};

} // namespace gamelayer::host
