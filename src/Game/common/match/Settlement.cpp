/*
 * Ranks the players of one match and settles them by two paths. A player who drops out during play
 * is rewarded alone and shown his own line, while the end queues everybody still listed by rank
 * and shows each the whole table. Both results are sent only from the reply to the reward request.
 * The order is built anew at each use, because scores and gold change in between.
 */
#include "Game/common/match/Settlement.h"

#include "Game/common/match/SettlementItem.h"
#include "engine_server/GameServer.h"
#include "engine_server/ReportManager.h"
#include "engine_server/RewardManager.h"
#include "engine_server/Room.h"
#include "engine_server/exp/UserExpManager.h"
#include "host/server/HostApi.h"

namespace gamelayer::common {

Settlement::Settlement(Room& matchRoom, SettlementRules settlementRules)
    : room(matchRoom), rules(std::move(settlementRules)), players(matchRoom.playerManager()) {}

Settlement::Ranking Settlement::sortPlayerRank() const {
    Ranking ranking = players.all();
    sortByScore(ranking);
    return ranking;
}

int Settlement::getPlayerRank(const ArenaPlayer& player) const {
    const Ranking ranking = sortPlayerRank();
    // The search gives the end of the list when the user id is absent, so with 3 players remaining
    // the result is 3 + 1 = 4.
    return static_cast<int>(std::ranges::find(ranking, player.userId, &ArenaPlayer::userId) - ranking.begin()) + 1;
}

void Settlement::startGame() {
    hasStarted = true;
    room.rewardManager().startGame();
}

void Settlement::rewardEliminated(const ArenaPlayer& player, bool isEnd) {
    constexpr SoundId lossSound{10024};
    const UserId userId = player.userId;
    // Before the start nothing is settled here, and a player whose reward is finished gets neither
    // the experience nor the request again.
    if (!hasStarted || room.rewardManager().isUserRewardFinish(userId)) return;
    room.userExpManager().addUserExp(userId, false, rules.camps);
    room.host().sounds().sendPlaySound(player.rakssid, lossSound);
    if (isEnd) return;
    // The callback keeps the user id and not the reference, since the player may be gone when the
    // reply comes; sendPlayerSettlement looks him up again and sends nothing if he is.
    room.rewardManager().getUserReward(userId, BasePlayer::defaultRank, [this, userId](const Value&) {
        if (!hasEnded) sendPlayerSettlement(userId);
    });
}

void Settlement::doReward(const std::set<UserId>& winners) {
    // Set before the request goes out, so that a late reply to a single reward no longer sends a
    // personal result beside the table of all.
    hasEnded = true;
    int rank = 0;
    for (const auto& player : sortPlayerRank()) {
        room.rewardManager().addRewardQueue(player->userId, ++rank);
        room.userExpManager().addUserExp(player->userId, winners.contains(player->userId), rules.camps);
    }
    room.rewardManager().getQueueReward([this, winners](const Value&) { sendGameSettlement(winners); });
}

void Settlement::sendPlayerSettlement(UserId userId) const {
    const auto player = players.byUserId(userId);
    if (player) sendPersonalSettlement(room, *player, getPlayerRank(*player), true, rules.hasAdSwitch);
}

void Settlement::sendGameSettlement(const std::set<UserId>& winners) const {
    // Sorted again after the reply, whose gold decides between equal scores: the place shown can
    // differ from the place that doReward queued.
    const Ranking ranking = sortPlayerRank();
    Array items;
    for (const auto& player : ranking) {
        // One line is stored for each player already done, so the first gets 0 + 1 = 1.
        const int rank = static_cast<int>(items.size()) + 1;
        const bool isShownAsWinner = rules.isShownAsWinner && rules.isShownAsWinner(*player, rank);
        const bool isWin = winners.contains(player->userId) || isShownAsWinner;
        items.push_back(settlementItem(*player, rank, isWin, rules.hasAdSwitch));
    }
    common::sendGameSettlement(room, ranking, items, true);
}

void Settlement::onQuit(const ArenaPlayer& player) {
    const bool hasFinished = room.rewardManager().isUserRewardFinish(player.userId);
    room.reportManager().reportUserData(player.userId, player.kills, getPlayerRank(player), hasFinished);
}

void Settlement::cleanPlayer(host::MessageId farewell) {
    int rank = 0;
    for (const auto& player : sortPlayerRank())
        room.reportManager().reportUserData(player->userId, player->closingKills(), ++rank, true);
    room.gameServer().closeServer();
    for (const auto& player : players.all()) player->overGame(farewell);
}

} // namespace gamelayer::common
