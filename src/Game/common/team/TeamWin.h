#pragma once

#include <set>

#include "Game/common/match/KillScoring.h"
#include "Game/common/match/Settlement.h"
#include "Game/common/team/GameTeam.h"
#include "Game/common/team/Teams.h"
#include "engine_server/Room.h"
#include "engine_server/messages/IMessages.h"
#include "engine_server/messages/MsgSender.h"
#include "engine_server/player/Players.h"

namespace gamelayer::common {

/// Ends a match of teams: every member of the `winner` who is still here wins, even one who is out, and all are
/// rewarded. Without a winner it is null. `Member` is the mode's player class.
template <class Member>
void settleTeamWin(Room& room, const KillScoring& scoring, Settlement& settlement, const GameTeam* winner) {
    std::set<UserId> winners;
    for (const auto& player : Players<Member>{room.playerManager()}.where(
             [&](const Member& member) { return winner && member.isIn(*winner); })) {
        scoring.onWin(*player);
        winners.insert(player->userId);
    }
    settlement.doReward(winners);
}

/// Ends a match in which the last team with a member left wins: it is named, or nobody is, and all are rewarded as
/// `settleTeamWin` does.
template <class Member>
void settleLastTeam(Room& room, const KillScoring& scoring, Settlement& settlement, const Teams& teams) {
    const GameTeam* winner = teams.lastTeam();
    room.msgSender().sendMsg(winner ? IMessages::msgWinnerInfo(winner->getDisplayName())
                                    : IMessages::msgNoWinner(IMessages::TYPE_TEAM));
    settleTeamWin<Member>(room, scoring, settlement, winner);
}

} // namespace gamelayer::common
