// The all-time boards of officers and criminals on the host's sorted-set store, and the rank NPCs that show the players
// who are on the server.

#include <algorithm>

#include "Game/g1014/server/GameMatch.h"
#include "engine_base/util/NumberUtil.h"
#include "engine_server/BaseMain.h"
#include "host/server/HostApi.h"
#include "host/server/PlatformApi.h"
#include "host/server/SortedSetApi.h"

namespace gamelayer::g1014 {

namespace {

constexpr Ticks rankSavePeriod = 30;

Object entryValue(const RankEntry& entry) {
    return {{"rank", entry.rank},
            {"userId", entry.userId.value()},
            {"score", entry.score},
            {"name", entry.name},
            {"vip", entry.vip}};
}

Object ownValue(const std::shared_ptr<RankEntry>& entry) {
    // A player whose scores have not come in yet has no entry and gets an empty object in its
    // place.
    return entry ? entryValue(*entry) : Object{};
}

} // namespace

std::string GameMatch::getPoliceKey() const {
    return room.baseMain().getGameType() + ".police";
}

std::string GameMatch::getCriminalKey() const {
    return room.baseMain().getGameType() + ".criminal";
}

// Nothing is returned here: the score reaches the boards through `onZScoreFromRedisDB`. A player
// without a role belongs to neither board, so nothing is asked for him.
void GameMatch::getPlayerRankData(const GamePlayer& player) {
    if (player.role == ROLE_POLICE)
        sortedSetApi.ZScore(getPoliceKey(), player.userId.text());
    else if (isCriminalSide(player.role))
        sortedSetApi.ZScore(getCriminalKey(), player.userId.text());
}

void GameMatch::saveAllPlayerRankData() {
    // 0 is a multiple of the period too, so it is excluded by hand; the saves fall on ticks 30,
    // 60, 90 and so on.
    if (curTick == 0 || curTick % rankSavePeriod != 0) return;
    for (const auto& player : players.where([](const GamePlayer& p) { return p.role != ROLE_PENDING; }))
        savePlayerRankScore(*player);
}

void GameMatch::savePlayerRankScore(GamePlayer& player) {
    // The choice of key below only tells police from the rest, so a player without a role would be
    // counted as a criminal.
    if (player.role == ROLE_PENDING) return;
    sortedSetApi.ZIncrBy(player.role == ROLE_POLICE ? getPoliceKey() : getCriminalKey(), player.userId.text(),
                         player.gameScore);
    // The store adds what it is sent to the old score, so only the gain since the last save may go
    // out. Gains of 5 and then 3 are sent as 5 and 3, not as 5 and 8.
    player.gameScore = 0;
}

// Works in two steps that may lie ticks apart. On a multiple of `rankUpdateTime` the boards are
// emptied and the scores asked for; the broadcast follows on the first call that finds an answer
// for each player present.
void GameMatch::ifUpdateRank() {
    if (curTick % config.rankUpdateTime == 0) {
        policeBoard.clear();
        criminalBoard.clear();
        for (const auto& player : players.where([](const GamePlayer& p) { return p.role != ROLE_PENDING; }))
            getPlayerRankData(*player);
    }
    const auto all = players.all();
    // `all_of` is true for an empty list, so an empty server has to be ruled out first.
    if (all.empty() || !std::ranges::all_of(all, [](const auto& player) { return player->isCacheRankData; })) return;
    sendRankDataToPlayers();
    // The next broadcast has to wait for new answers again.
    for (const auto& player : all) player->isCacheRankData = false;
}

// The board follows from the role he has at the time of the call, so call this before his role
// changes.
void GameMatch::subRankData(const GamePlayer& player) {
    if (player.role == ROLE_POLICE)
        policeBoard.erase(player.userId);
    else if (isCriminalSide(player.role))
        criminalBoard.erase(player.userId);
}

void GameMatch::onZScoreFromRedisDB(std::string_view key, std::string_view userIdText, double score, int rank) {
    const auto user = toInt64(userIdText);
    if (!user) return;
    const auto player = players.byUserId(UserId{*user});
    const bool isPolice = key == getPoliceKey();
    // He may have left while the answer was under way, and a key of neither board must not count
    // as the criminal one.
    if (!player || (!isPolice && key != getCriminalKey())) return;

    // The board and the player share this one object, so the rank that `sortRankData` writes also
    // appears in his own entry. `other` is on no board and keeps rank 0.
    auto entry = std::make_shared<RankEntry>(RankEntry{rank, player->userId, score, player->name, player->vip});
    auto other = std::make_shared<RankEntry>(RankEntry{0, player->userId, 0, player->name, player->vip});
    // A score of 0 keeps him off the board.
    if (score == 0)
        entry->rank = 0;
    else
        (isPolice ? policeBoard : criminalBoard)[player->userId] = entry;
    player->policeRank = isPolice ? entry : other;
    player->criminalRank = isPolice ? other : entry;

    // His first answer is broadcast at once, to everyone; later ones wait for `ifUpdateRank`.
    if (!player->isFirstTimeGetRankData) {
        sendRankDataToPlayers();
        player->isFirstTimeGetRankData = true;
    }
    player->isCacheRankData = true;
}

Array GameMatch::sortRankData(const std::map<UserId, std::shared_ptr<RankEntry>>& board) const {
    std::vector<std::shared_ptr<RankEntry>> sorted;
    for (const auto& [user, entry] : board) sorted.push_back(entry);
    // Ties keep the order of the last broadcast, or of the store's ranks before the first.
    std::ranges::stable_sort(sorted, [](const auto& a, const auto& b) {
        if (a->score != b->score) return a->score > b->score;
        if (a->rank != b->rank) return a->rank > b->rank;
        return a->userId.value() > b->userId.value();
    });
    Array list;
    int number = 0;
    for (const auto& entry : sorted) {
        // Changes the shared entry although the method is const. Equal scores still get different
        // numbers: 50, 50 and 20 become ranks 1, 2 and 3.
        entry->rank = ++number;
        list.push_back(entryValue(*entry));
    }
    return list;
}

void GameMatch::sendRankDataToPlayers() {
    // Both boards are sorted before the loop because sorting writes the ranks that `ownValue`
    // reads below.
    const Array police = sortRankData(policeBoard), criminals = sortRankData(criminalBoard);
    host::PlatformApi& platform = room.host().platform();
    for (const auto& player : players.all()) {
        // The payload's "day" list carries the police and its "week" list the criminals, in
        // `ranks` and `own` alike.
        const std::string json = toJson(
            Object{{"ranks", Object{{"day", police}, {"week", criminals}}},
                   {"own", Object{{"day", ownValue(player->policeRank)}, {"week", ownValue(player->criminalRank)}}}});
        for (const EntityId npc : rankNpcIds) platform.sendRankData(player->rakssid, npc, json);
    }
}

} // namespace gamelayer::g1014
