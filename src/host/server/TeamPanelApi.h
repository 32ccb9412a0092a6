#pragma once

#include <string_view>

#include "engine_base/Ids.h"

namespace gamelayer::host {

/// The panels of a match between teams that gather or guard something. Optional.
class TeamPanelApi {
public:
    static constexpr std::string_view subjectName = "TeamPanelApi";

    virtual ~TeamPanelApi() = default;
    /// Shows everybody a bar for each team: a JSON list of `{teamId, value, maxValue}`, in the order to be shown.
    virtual void updateTeamResources(std::string_view json) = 0;
    /// Shows the player a tip about a team's base, by a key of the client's language table.
    virtual void sendManorOperationTip(Rakssid player, std::string_view textKey) = 0;
};

} // namespace gamelayer::host
