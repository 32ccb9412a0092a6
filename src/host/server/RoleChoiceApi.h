#pragma once

#include <string_view>

#include "engine_base/Ids.h"
#include "host/HostEvent.h"

namespace gamelayer::host {

/// A screen on which a player chooses the role that he plays. Optional.
class RoleChoiceApi {
public:
    static constexpr std::string_view subjectName = "RoleChoiceApi";

    virtual ~RoleChoiceApi() = default;
    /// Shows him the screen with what the JSON text tells of each role.
    virtual void sendSelectRoleData(Rakssid player, std::string_view json) = 0;
    /// Offers him to unlock a role, with what the JSON text tells of it and of its prices. His client answers with a
    /// `CustomTipMsgEvent` whose extra text it makes from the JSON text, unchecked; the host charges nothing.
    virtual void sendOccupationUnlock(Rakssid player, std::string_view json) = 0;
};

/// A player has chosen a role on that screen. The number comes from his client unchecked.
struct PlayerSelectRoleEvent : HostEvent<void(Rakssid, int role)> {
    static constexpr std::string_view name = "PlayerSelectRoleEvent";
};

} // namespace gamelayer::host
