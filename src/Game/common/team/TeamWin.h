#pragma once

#include <set>

#include "Game/common/match/KillScoring.h"
#include "Game/common/match/Settlement.h"
#include "Game/common/team/GameTeam.h"

namespace gamelayer::common {

/// Ends a match of teams: every member of the `winner` who is still here wins, even one who is out, and all are
/// rewarded. Without a winner it is null.
template <class Member>
void settleTeamWin(const GameTeam* winner, const Players<Member>& players, const KillScoring& scoring,
                   Settlement& settlement) {
    std::set<UserId> winners;
    for (const auto& player : players.where([&](const Member& member) { return winner && member.isIn(*winner); })) {
        scoring.onWin(*player);
        winners.insert(player->userId);
    }
    settlement.doReward(winners);
}

} // namespace gamelayer::common
