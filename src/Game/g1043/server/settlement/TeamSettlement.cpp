/*
 * Settles a finished team match: outcomes are fixed at once, and rewards, result screens and the
 * report follow after a delay. SendSettlementResult sorts the players and schedules the later part
 * on the room's timer, where doReward is given doGameReward as a callback. That callback splits
 * the players by team and sends the result to those still present. Ranks come from list order, so
 * a list has to be sorted before it is numbered.
 */
#include "Game/g1043/server/GameMatch.h"
#include "Game/g1043/server/settlement/Settlements.h"

namespace gamelayer::g1043::TeamSettlement {
namespace {

using namespace SettlementBase;

Array teamList(const PlayerList& team) {
    Array list;
    for (const auto& player : team) {
        // The rank is the list's size before this push, so the first entry gets 0 + 1 = 1.
        list.push_back(Object{{"rank", list.size() + 1},
                              {"duam_img", rankImage(*player)},
                              {"lv", player->level},
                              {"name", player->name},
                              {"kills", player->kills}});
    }
    return list;
}

int killsOf(const GameMatch& match, int teamId) {
    const GameTeam* team = match.teamManager.team(teamId);
    return team ? team->kills : 0;
}

/// The result screen: each player's reward row is that of his position within his team.
void doGameReward(GameMatch& match, const PlayerList& players, int winTeamId) {
    PlayerList blue;
    PlayerList red;
    // Whoever is not on Blue is counted as red.
    for (const auto& player : players) (player->getTeamId() == TeamManager::Blue ? blue : red).push_back(player);
    sortPlayers(blue);
    sortPlayers(red);
    Object data{{"blue_team", teamList(blue)},
                {"red_team", teamList(red)},
                {"win_team", winTeamId},
                {"blue_team_score", killsOf(match, TeamManager::Blue)},
                {"red_team_score", killsOf(match, TeamManager::Red)}};
    for (const PlayerList* team : {&blue, &red}) {
        int rank = 0;
        for (const auto& player : *team) {
            ++rank;
            const bool isWin = player->getTeamId() == winTeamId;
            // One object serves all the sends, so these fields must be set anew for each player,
            // or he would receive the previous one's values.
            data["reward_gold_num"] = player->gold;
            data["reward_list"] = getPlayerRewardData(*player, rowOf(match, rank, isWin), isWin);
            data["self_team"] = player->getTeamId();
            data["self_rank"] = rank;
            data["show_ad"] = showAd(match, *player);
            // Comes after the count, so those who left keep their place: with the second gone, the
            // third is still sent rank 3.
            if (!isPresent(match, *player)) continue;
            match.packets.sendVortiqTeamResultData(player->rakssid, true, data);
            player->showLvUpReward();
        }
    }
}

} // namespace

void SendSettlementResult(GameMatch& match, PlayerList players, int winTeamId, int time) {
    if (players.empty()) return;
    for (const auto& player : players) {
        player->outCome = player->getTeamId() == winTeamId ? GameResult::WIN : GameResult::LOSE;
    }
    sortPlayers(players);
    // The list holds those who leave meanwhile: they are still rewarded and reported.
    match.room.luaTimer().schedule(
        [&match, players, winTeamId] {
            const Ranks ranks = positions(players);
            doReward(match, players, ranks, [&match, players, winTeamId] { doGameReward(match, players, winTeamId); });
            doReport(match, players, ranks);
        },
        Millis{time * 1000.0});
}

} // namespace gamelayer::g1043::TeamSettlement
