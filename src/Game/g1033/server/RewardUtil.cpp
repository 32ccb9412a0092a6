/*
 * Turns the state of a finished match into a ranking, a winning team, reward requests, reports,
 * settlement screens and experience. Rewards are asynchronous: `doReward` queues the ranks and
 * returns, and the reply callback then works out winner and ranking again before it sends the
 * screens and grants the experience. Reports go out directly from the list that is passed in.
 * Winner 0 means nobody, and the helpers must keep it apart from a player whose own team id is 0.
 */
#include "Game/g1033/server/RewardUtil.h"

#include <algorithm>
#include <functional>
#include <tuple>

#include "Game/g1033/server/GameMatch.h"
#include "engine_server/ReportManager.h"
#include "engine_server/RewardManager.h"
#include "engine_server/ScoreID.h"
#include "engine_server/exp/UserExpManager.h"
#include "host/server/HostApi.h"
#include "host/server/MatchApi.h"

namespace gamelayer::g1033 {
namespace {

/// The match is played by two camps; the experience's win bonus counts them.
constexpr int camps = 2;
/// `isWin` of a match that nobody won.
constexpr int noWinner = 2;

// Looks the score up without inserting, so a player who never earned it reads as 0 and his map
// stays unchanged.
double scoreOf(const GamePlayer& player, const char* scoreId) {
    const auto found = player.scorePoints.find(scoreId);
    return found == player.scorePoints.end() ? 0 : found->second;
}

// Without the test for 0, a draw would make every player without a team a winner.
bool isWinner(const GamePlayer& player, int winTeam) {
    return winTeam != 0 && player.getTeamId() == winTeam;
}

} // namespace

std::vector<std::shared_ptr<GamePlayer>> RewardUtil::sortPlayerRank() const {
    auto ranking = match.players.all();
    // Both parts of the tuple descend: 5 kills of user 20, then 5 kills of user 10, then 3 kills
    // of user 99. The sort works on a copy of the player list.
    std::ranges::stable_sort(ranking, std::greater{}, [](const auto& player) {
        return std::tuple{player->kills, player->userId};
    });
    return ranking;
}

int RewardUtil::getWinnerTeam() const {
    std::vector<const GameTeam*> live;
    for (const auto& team : match.Teams)
        if (!team->isDeath()) live.push_back(team.get());
    if (live.empty()) return 0;
    // A team alone in the match wins, whatever the kills.
    if (live.size() == 1) return live.front()->id;
    // Only the first two live teams are compared, which is enough for two camps: 10 to 10 is a
    // draw, while 12 to 9 goes on to the maximum below.
    if (live[0]->kills == live[1]->kills) return 0;
    return (*std::ranges::max_element(live, {}, &GameTeam::kills))->id;
}

void RewardUtil::doReward(const std::vector<std::shared_ptr<GamePlayer>>& players) {
    RewardManager& rewardManager = match.room.rewardManager();
    // A rank is the position in the list, counted from 1, so the caller must pass the players
    // already sorted.
    int rank = 0;
    for (const auto& player : players) rewardManager.addRewardQueue(player->userId, ++rank);
    // The reply may come after players have left or joined: the screen ranks those who are here then.
    rewardManager.getQueueReward([this](const Value&) { sendGameSettlement(getWinnerTeam()); });
}

void RewardUtil::doReport(const std::vector<std::shared_ptr<GamePlayer>>& players) {
    ReportManager& reports = match.room.reportManager();
    const int winTeam = getWinnerTeam();
    int rank = 0;
    for (const auto& player : players) {
        // Advances for players already reported too, so the third in the list stays rank 3 when
        // the first two are skipped.
        ++rank;
        if (!player->isReport) {
            reports.reportUserData(player->userId, player->kills, rank, 1);
            player->isReport = true;
        }
        if (isWinner(*player, winTeam)) reports.reportUserWin(player->userId);
    }
}

void RewardUtil::sendGameSettlement(int winTeam) {
    const auto ranking = sortPlayerRank();
    Array items;
    for (const auto& player : ranking)
        items.push_back(newSettlementItem(*player, static_cast<int>(items.size()) + 1, winTeam));
    // One object serves all players: only "own" is overwritten in each round, so the JSON must be
    // made inside the loop. `items` was filled from `ranking`, hence the same index fits both.
    Value settlement = Object{{"players", items}};
    for (std::size_t index = 0; index < ranking.size(); ++index) {
        settlement.get_object()["own"] = items[index];
        match.room.host().match().sendGameSettlement(ranking[index]->rakssid, toJson(settlement), true);
    }
    for (const auto& player : ranking)
        match.room.userExpManager().addUserExp(player->userId, isWinner(*player, winTeam), camps);
}

// "isWin" has three values: with winner 1, members of team 1 get 1 and others 0; with winner 0
// everybody gets 2. "adSwitch" is forced to 0 for a player without gold.
Object RewardUtil::newSettlementItem(const GamePlayer& player, int rank, int winTeam) const {
    return {
        {"name", player.name},
        {"rank", rank},
        {"points",
         Object{{ScoreID::KILL, scoreOf(player, ScoreID::KILL)}, {ScoreID::DIE, scoreOf(player, ScoreID::DIE)}}},
        {"gold", player.gold},
        {"available", player.available},
        {"hasGet", player.hasGet},
        {"vip", player.vip},
        {"kills", player.kills},
        {"adSwitch", player.gold > 0 ? player.adSwitch.value_or(0) : 0},
        {"isWin", winTeam == 0 ? noWinner : int{player.getTeamId() == winTeam}},
    };
}

} // namespace gamelayer::g1033
