#pragma once

#include <set>

#include "Game/common/match/KillScoring.h"
#include "Game/common/match/Settlement.h"
#include "Game/common/team/GameTeam.h"
#include "Game/common/team/Teams.h"
#include "engine_server/messages/IMessages.h"
#include "engine_server/messages/MsgSender.h"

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

/// Ends a match in which the last team with a member left wins: it is named, or nobody is, and all are rewarded as
/// `settleTeamWin` does.
template <class Member>
void settleLastTeam(Room& room, const Teams& teams, const Players<Member>& players, const KillScoring& scoring,
                    Settlement& settlement) {
    const GameTeam* winner = teams.lastTeam();
    room.msgSender().sendMsg(winner ? IMessages::msgWinnerInfo(winner->getDisplayName())
                                    : IMessages::msgNoWinner(IMessages::TYPE_TEAM));
    settleTeamWin(winner, players, scoring, settlement);
}

} // namespace gamelayer::common
