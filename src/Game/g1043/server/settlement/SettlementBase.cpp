/*
 * Holds the steps that the settlements have in common. doReward queues platform rewards by rank,
 * adds experience and leaves the result screens to a callback, while doReport books wins and
 * statistics. Both read outCome, so a settlement must set it first. The remaining functions find
 * the reward row, build parts of the result screen and tell whether a player can still be sent a
 * packet.
 */
#include <algorithm>
#include <cstdint>

#include "Game/g1043/server/GameMatch.h"
#include "Game/g1043/server/settlement/Settlements.h"
#include "engine_server/ReportManager.h"
#include "engine_server/RewardManager.h"
#include "engine_server/exp/UserExpManager.h"

namespace gamelayer::g1043::SettlementBase {
namespace {

/// Every play mode counts two camps for the experience's win bonus.
constexpr int camps = 2;
/// Platform points of a win.
constexpr double winIntegral = 10;

} // namespace

void sortPlayers(PlayerList& players) {
    BaseProcess::sortPlayers(players);
}

Ranks positions(const PlayerList& players) {
    Ranks ranks;
    // Three players give 1, 2, 3; an empty list gives no ranks.
    for (std::size_t position = 1; position <= players.size(); ++position) ranks.push_back(static_cast<int>(position));
    return ranks;
}

void doReward(GameMatch& match, const PlayerList& players, const Ranks& ranks, Rewarded rewarded) {
    RewardManager& rewards = match.room.rewardManager();
    // The shorter list sets the limit: a player without a rank is not queued, though doAddExp
    // below still gives him experience.
    for (std::size_t index = 0; index < players.size() && index < ranks.size(); ++index) {
        rewards.addRewardQueue(players[index]->userId, ranks[index]);
    }
    doAddExp(match, players);
    // The answer itself is ignored, so the callback runs whatever it holds. It is called unchecked
    // and must not be empty.
    rewards.getQueueReward([rewarded = std::move(rewarded)](const Value& /*data*/) { rewarded(); });
}

void doAddExp(GameMatch& match, const PlayerList& players) {
    for (const auto& player : players) {
        match.room.userExpManager().addUserExp(player->userId, player->outCome == GameResult::WIN, camps);
    }
}

void doReport(GameMatch& match, const PlayerList& players, const Ranks& ranks) {
    ReportManager& reports = match.room.reportManager();
    for (std::size_t index = 0; index < players.size() && index < ranks.size(); ++index) {
        GamePlayer& player = *players[index];
        if (player.outCome == GameResult::WIN) {
            // The points are added on every call, so a winner must be reported once per game.
            player.appIntegral += winIntegral;
            reports.reportUserWin(player.userId);
        }
        reports.reportUserData(player.userId, player.kills, ranks[index], 1);
    }
}

const AwardRow& rowOf(const GameMatch& match, int rank, bool isWin) {
    return isWin ? match.config.awards.getWinByRank(rank) : match.config.awards.getLoseByRank(rank);
}

Array getPlayerRewardData(GamePlayer& player, const AwardRow& row, bool isWin) {
    const Reward reward = player.getRewardInfo(row, isWin);
    const auto entry = [](std::string_view image, double num) { return Object{{"img", image}, {"num", num}}; };
    return {entry("set:vortiqgameresult.json image:exp", reward.exp),
            entry("set:vortiqgamebig.json image:jinbi", reward.money),
            entry("set:vortiqgamebig.json image:yaoshi", reward.yaoshi),
            entry("set:vortiqgameresult.json image:jiangbei", reward.integral)};
}

std::string rankImage(const GamePlayer& player) {
    // Segments count from 0 and images from 1: honorId 4 shows rank5. The cast keeps a fraction
    // out of the name.
    return "set:vortiqgameresult.json image:rank" + std::to_string(static_cast<std::int64_t>(player.honorId) + 1);
}

bool showAd(const GameMatch& match, const GamePlayer& player) {
    const auto found = player.advert_record.find("GameAdTimes");
    // A missing or non-numeric record counts as 0 adverts. With a maximum of 3 the offer stands at
    // 2 and is gone at 3.
    const double times = found == player.advert_record.end() ? 0 : asNumber(found->value()).value_or(0);
    return times < match.config.maxGameAdTimes;
}

bool isPresent(const GameMatch& match, const GamePlayer& player) {
    // Addresses are compared, not ids: the same user may be back as a new player object, and then
    // the old one no longer counts as present. An unknown id gives null, which does not match
    // either.
    return match.players.byUserId(player.userId).get() == &player;
}

} // namespace gamelayer::g1043::SettlementBase
