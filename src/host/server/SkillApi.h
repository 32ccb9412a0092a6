#pragma once

#include <string_view>

#include "engine_base/Ids.h"
#include "host/HostEvent.h"

namespace gamelayer::host {

/// The skill button of a player's client, and how far hits throw him. Optional.
class SkillApi {
public:
    static constexpr std::string_view subjectName = "SkillApi";

    virtual ~SkillApi() = default;
    /// Gives him the skill of that kind for so long, with that cool-down. `PlayerSkillTypeEvent` follows its use.
    virtual void changeSkillType(Rakssid player, int skillType, int durationSeconds, int cdSeconds) = 0;
    /// Scales how far hits throw him; 1 is the host's own.
    virtual void setPlayerKnockBackCoefficient(Rakssid player, double coefficient) = 0;
};

/// A player's skill starts (`skillStatus` true) or ends. The host checks no cool-down.
struct PlayerSkillTypeEvent : HostEvent<void(Rakssid, int skillType, bool skillStatus)> {
    static constexpr std::string_view name = "PlayerSkillTypeEvent";
};

} // namespace gamelayer::host
