#pragma once

#include "Game/common/match/KillScoring.h"
#include "Game/common/match/Settlement.h"

namespace gamelayer::common {

/// Ends a match of everybody against everybody: a lone survivor is named and wins, otherwise nobody does, and all are
/// rewarded. It is called as the team matches' `settleLastTeam` and `settleTeamWin` are.
void settleLastSurvivor(Room& room, const KillScoring& scoring, Settlement& settlement);

} // namespace gamelayer::common
