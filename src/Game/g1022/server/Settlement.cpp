// The end of a match: the ranking, the winner, the rewards and the result screens.

#include <algorithm>
#include <tuple>

#include "Game/common/match/SettlementItem.h"
#include "Game/g1022/server/GameMatch.h"
#include "engine_server/ReportManager.h"
#include "engine_server/RewardManager.h"
#include "engine_server/exp/UserExpManager.h"
#include "host/server/HostApi.h"
#include "host/server/MatchApi.h"

namespace gamelayer::g1022 {

namespace {

/// "isWin" of every entry of a match without a winner.
constexpr int noWinner = 2;

/// A ranked player as game over fixed him: the platform's answer only adds its figures.
struct SettledEntry {
    UserId userId;
    bool isWin = false;
    Object item;
};

/// The result screen shows the next match goes on: the client does not close the game.
constexpr bool isFinal = false;

} // namespace

std::vector<std::shared_ptr<GamePlayer>> GameMatch::sortPlayerRank() const {
    auto ranking = players.where([](const GamePlayer& player) { return player.isInGame; });
    // Equal scores go to the higher user id.
    std::ranges::stable_sort(ranking, std::greater{}, [](const auto& player) {
        return std::tuple{player->score, player->userId};
    });
    return ranking;
}

int GameMatch::getWinnerTeam() const {
    std::vector<const GameTeam*> order;
    for (const auto& [id, team] : teams) order.push_back(&team);
    std::ranges::stable_sort(order, std::greater{}, &GameTeam::score);
    if (order.size() < 2 || order[0]->score == order[1]->score) return 0;
    return order[0]->id();
}

void GameMatch::doReward(const std::vector<std::shared_ptr<GamePlayer>>& ranking) {
    // The winner and the entries are those of this game over, whenever the platform answers.
    const int winner = getWinnerTeam();
    std::vector<SettledEntry> entries;
    for (std::size_t index = 0; index < ranking.size(); ++index) {
        GamePlayer& player = *ranking[index];
        const int rank = static_cast<int>(index) + 1;
        const bool isWin = winner != 0 && player.getTeamId() == winner;
        Object item = common::settlementItem(player, rank, isWin);
        if (winner == 0) item["isWin"] = noWinner;
        entries.push_back({.userId = player.userId, .isWin = isWin, .item = std::move(item)});
        room.rewardManager().addRewardQueue(player.userId, rank);
    }
    room.rewardManager().getQueueReward([this, entries = std::move(entries), number = matchNumber](const Value&) {
        std::vector<std::shared_ptr<GamePlayer>> present;
        Array items;
        for (const SettledEntry& entry : entries) {
            Object item = entry.item;
            const auto player = players.byUserId(entry.userId);
            if (player) {
                item["gold"] = player->gold;
                item["available"] = player->available;
                item["hasGet"] = player->hasGet;
                item["adSwitch"] = player->gold > 0 ? player->adSwitch.value_or(0) : 0;
                if (entry.isWin) player->onWin();
            }
            present.push_back(player);
            items.push_back(std::move(item));
        }
        Value settlement = Object{{"players", items}};
        for (std::size_t index = 0; index < present.size(); ++index) {
            if (!present[index]) continue;
            settlement.get_object()["own"] = items[index];
            room.host().match().sendGameSettlement(present[index]->rakssid, toJson(settlement), isFinal);
        }
        // An answer after the reset leaves no figures behind to be shown as the next match's own.
        if (number != matchNumber || curStatus != Status::GameOver) {
            for (const auto& player : present) {
                if (player) player->clearReward();
            }
        }
        // Experience counts once per match: an answer that comes after the next match began leaves that match's.
        if (number != matchNumber) return;
        for (std::size_t index = 0; index < present.size(); ++index) {
            if (present[index])
                room.userExpManager().addUserExp(entries[index].userId, entries[index].isWin, experienceCamps);
        }
    });
}

void GameMatch::doReport(const std::vector<std::shared_ptr<GamePlayer>>& ranking) const {
    for (std::size_t index = 0; index < ranking.size(); ++index) {
        GamePlayer& player = *ranking[index];
        room.reportManager().reportUserData(player.userId, player.kills, static_cast<int>(index) + 1, 1);
        player.kills = 0;
    }
}

} // namespace gamelayer::g1022
