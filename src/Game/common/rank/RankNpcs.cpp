/*
 * Shows leaderboards on figures in the world, each board with a weekly list and a second one.
 * `updateRank` requests both lists, and the replies return as events that `RankNpcConfig` matches
 * to boards by key, so `listen` has to be called for them to arrive. A list is first kept with
 * default names, then completed from the user cache, after which players' own scores are
 * requested. Each score reply goes to the rank manager with a callback that sends the board to
 * that player.
 */
#include "Game/common/rank/RankNpcs.h"

#include <algorithm>

#include "engine_base/Clock.h"
#include "engine_base/util/DateUtil.h"
#include "engine_base/util/NumberUtil.h"
#include "engine_base/util/StringUtil.h"
#include "engine_base/value/Field.h"
#include "engine_server/BaseMain.h"
#include "engine_server/Room.h"
#include "engine_server/player/PlayerManager.h"
#include "engine_server/player/UserInfoCache.h"
#include "engine_server/rank/RankManager.h"
#include "engine_server/world/EngineWorld.h"
#include "host/EventBus.h"
#include "host/server/HostApi.h"
#include "host/server/SortedSetApi.h"

namespace gamelayer::common {

namespace {

constexpr UnixTime aWeek = 604800;

/// The entries of a list reply, with the places that the store gave them and the default names.
Array readList(std::string_view data, bool dropZeroScores) {
    Array list;
    int place = 0;
    for (const std::string& piece : StringUtil::split(data, "#")) {
        // Counted before the checks, so a skipped entry leaves a gap: if the second of three is
        // dropped, the others keep places 1 and 3.
        ++place;
        const std::vector<std::string> parts = StringUtil::split(piece, ":");
        if (parts.size() != 2) continue;
        const auto userId = toInt64(parts[0]);
        const auto score = toNumber(parts[1]);
        if (!userId || !score || (dropZeroScores && *score == 0)) continue;
        list.push_back(Object{
            {"rank", place}, {"userId", *userId}, {"score", *score}, {"name", "Orvid" + toText(place)}, {"vip", 0}});
    }
    return list;
}

} // namespace

RankBoard RankBoard::read(const Field& entry, const RankNpcOptions& options) {
    const std::vector<double> place = entry["initPos"].numbers(4);
    return {.id = entry["id"].integer(),
            .figures = {{.position = {place[0], place[1], place[2]}, .yaw = place[3]}},
            .key = options.fixedKey ? *options.fixedKey : entry["key"].text(),
            .name = entry["name"].text(),
            .title = entry["title"].text()};
}

GameRankNpc::GameRankNpc(Room& npcRoom, const RankNpcOptions& rankOptions, RankBoard boardEntry)
    : room(npcRoom),
      options(rankOptions),
      sortedSets(room.host().require<host::SortedSetApi>()),
      board(std::move(boardEntry)) {
    for (const RankFigure& figure : board.figures)
        entityIds.push_back(room.engineWorld().addRankNpc(figure.position, figure.yaw, board.name));
}

// A board is all-time either because the whole mode is or because its own key is listed. This
// takes precedence over the `second` option wherever it is asked.
bool GameRankNpc::isAllTime() const {
    return options.second == SecondBoard::AllTime || options.allTimeKeys.contains(board.key);
}

// The key is built from the clock on every call, so it changes by itself when a new week begins. A
// reply to a request from before the change then no longer matches the board.
std::string GameRankNpc::getWeekKey() const {
    const std::string& prefix = options.keyPrefix.empty() ? room.baseMain().getGameType() : options.keyPrefix;
    return prefix + "." + board.key + ".week." + DateUtil::getYearWeek(room.clock());
}

// Despite the name, this is the key of the second list, whichever kind it is. The all-time test
// comes first, so a listed key gets the plain "prefix.key" even in a mode whose second list is
// last week's.
std::string GameRankNpc::getDayKey() const {
    const std::string& prefix = options.keyPrefix.empty() ? room.baseMain().getGameType() : options.keyPrefix;
    if (isAllTime()) return prefix + "." + board.key;
    // Going back 604800 seconds, seven days, lands in the previous week and gives the very key
    // that `getWeekKey` built then.
    if (options.second == SecondBoard::LastWeek)
        return prefix + "." + board.key + ".week." + DateUtil::getYearWeek(room.clock(), room.clock().now() - aWeek);
    return prefix + "." + board.key + ".day." + DateUtil::getYearDay(room.clock());
}

void GameRankNpc::setZExpireat() const {
    // The week's list is kept for the delay beyond the end of the week, and a board of last week
    // can read it only that long.
    sortedSets.ZExpireat(getWeekKey(), toText(DateUtil::getWeekLastTime(room.clock()) + options.weekExpiryDelay));
    // Only a daily second list gets an expiry here. An all-time list must not run out, and last
    // week's list got its own while it was the current one.
    if (options.second == SecondBoard::Day && !isAllTime())
        sortedSets.ZExpireat(getDayKey(), toText(DateUtil::getDayLastTime(room.clock())));
}

void GameRankNpc::updateRank() const {
    // Both ends of the range are included, so a `top` of 10 asks for 0 to 9.
    sortedSets.ZRange(getWeekKey(), 0, options.top - 1);
    sortedSets.ZRange(getDayKey(), 0, options.top - 1);
}

// Nothing is returned here: the two scores come back separately as events and end in
// `onZScoreFromRedisDB`.
void GameRankNpc::getPlayerRankData(const BasePlayer& player) const {
    sortedSets.ZScore(getWeekKey(), player.userId.text());
    sortedSets.ZScore(getDayKey(), player.userId.text());
}

void GameRankNpc::incrementWeek(UserId userId, double amount) const {
    sortedSets.ZIncrBy(getWeekKey(), userId.text(), amount);
}

void GameRankNpc::incrementDay(UserId userId, double amount) const {
    sortedSets.ZIncrBy(getDayKey(), userId.text(), amount);
}

void GameRankNpc::onRangeReply(ListType type, std::string_view data) {
    Array list = readList(data, options.dropZeroScores);
    // An empty reply then leaves the earlier list standing and does not mark this one as loaded.
    if (options.skipEmptyList && list.empty()) return;
    // Shown with the default names until the look-up has filled them in.
    (type == TYPE_WEEK ? week : day) = list;
    rebuildRank(type, std::move(list));
    // This asks without waiting for the look-up, which will ask again through `sendRankToPlayers`
    // when it is done.
    if (type == TYPE_DAY && options.askOwnOnSecondList) askEveryPlayer();
}

void GameRankNpc::rebuildRank(ListType type, Array list) {
    std::vector<UserId> userIds;
    for (const Value& entry : list) userIds.emplace_back(entry.as_object().at("userId").to_number<std::int64_t>());
    // The look-up may come back after a newer list has replaced this one: the continuation owns what it fills.
    room.userInfoCache().GetCacheByUserIds(
        userIds, [this, type, list = std::move(list), alive = std::weak_ptr<bool>{alive}]() mutable {
            // The look-up may finish after the board is gone, so this has to come before any use
            // of `room` or the lists.
            if (alive.expired()) return;
            for (Value& entry : list) {
                Object& fields = entry.as_object();
                // A user whom the cache does not know keeps the default name and a `vip` of 0.
                if (const auto info =
                        room.userInfoCache().GetCache(UserId{fields.at("userId").to_number<std::int64_t>()})) {
                    fields["name"] = info->name;
                    fields["vip"] = info->vip;
                }
            }
            (type == TYPE_WEEK ? week : day) = std::move(list);
            (type == TYPE_WEEK ? hasWeek : hasDay) = true;
            sendRankToPlayers();
        });
}

void GameRankNpc::sendRankToPlayers() {
    // The count goes up before the test, so the first finished list is passed over and the second
    // asks: one request for each pair of lists. Without the option, the count does not move.
    if (options.askOwnOnEverySecondList && ++sendTick % 2 != 0) return;
    askEveryPlayer();
}

void GameRankNpc::askEveryPlayer() const {
    for (const PlayerPtr& player : room.playerManager().copyPlayers()) getPlayerRankData(*player);
}

void GameRankNpc::onScoreReply(ListType type, const BasePlayer& player, double score, int rank) const {
    RankManager& rankManager = room.rankManager();
    const Rakssid rakssid = player.rakssid;
    // The callback keeps the player's id by value and not the reference, so it does not depend on
    // the player object still being there when it runs.
    const auto send = [this, rakssid] { sendRankData(rakssid); };
    if (type == TYPE_WEEK)
        rankManager.addPlayerWeekRank(player, board.key, rank, score, send);
    else
        rankManager.addPlayerDayRank(player, board.key, rank, score, send);
}

Object GameRankNpc::buildBaseData() const {
    Object data{{"title", board.title}};
    if (options.subType) data["subType"] = board.id;
    data["ranks"] = Object{{"week", week}, {"day", day}};
    return data;
}

void GameRankNpc::sendRankData(Rakssid rakssid) const {
    // A list counts as loaded only when its names have been looked up. Until both are, nothing is
    // sent, so a player never gets a board with one half not yet loaded.
    if (!hasDay || !hasWeek) return;
    for (const EntityId figure : entityIds)
        room.rankManager().sendPlayerRank(rakssid, board.key, buildBaseData(), figure);
}

RankNpcConfig::RankNpcConfig(Room& npcRoom, RankNpcOptions rankOptions)
    : room(npcRoom), options(std::move(rankOptions)) {
    // With a `top` of 0 the range would end at -1, which in Redis means the last member, and the
    // whole list would be asked for.
    if (options.top < 1) throw UsageError("a board lists at least one entry");
}

void RankNpcConfig::init(const Field& list) {
    for (const Field& entry : list.required().items()) add(RankBoard::read(entry, options));
}

void RankNpcConfig::add(RankBoard entry) {
    // Boards are held by pointer so that their addresses stay the same as the vector grows.
    // Look-ups under way hold a board's `this`, and the searches below hand out plain pointers.
    rankNpcs.push_back(std::make_unique<GameRankNpc>(room, options, std::move(entry)));
}

// The callbacks hold `this`, so the configuration must not be moved or destroyed while they are
// registered.
void RankNpcConfig::listen() {
    host::EventBus& events = room.events();
    events.registerCallBack<host::ZRangeFromRedisDBEvent>(
        [this](std::string_view key, std::string_view data) { onZRangeFromRedisDB(key, data); });
    events.registerCallBack<host::ZScoreFromRedisDBEvent>(
        [this](std::string_view key, std::string_view userId, double score, int rank) {
            onZScoreFromRedisDB(key, userId, score, rank);
        });
}

void RankNpcConfig::setZExpireat() const {
    for (const auto& npc : rankNpcs) npc->setZExpireat();
}

void RankNpcConfig::getPlayerRankData(const BasePlayer& player) const {
    for (const auto& npc : rankNpcs) npc->getPlayerRankData(player);
}

void RankNpcConfig::updateRank() const {
    // Clearing comes before the requests, so that it cannot wipe out the ranks that their replies
    // bring.
    if (options.clearOnRefresh) room.rankManager().clearRanks();
    for (const auto& npc : rankNpcs) npc->updateRank();
}

// Gives the first board with that id, or null if there is none.
const GameRankNpc* RankNpcConfig::getRankNpc(int id) const {
    const auto found = std::ranges::find(rankNpcs, id, &GameRankNpc::id);
    return found == rankNpcs.end() ? nullptr : found->get();
}

std::vector<GameRankNpc*> RankNpcConfig::getRankNpcByWeekKey(std::string_view key) const {
    std::vector<GameRankNpc*> found;
    for (const auto& npc : rankNpcs)
        if (npc->getWeekKey() == key) found.push_back(npc.get());
    return found;
}

std::vector<GameRankNpc*> RankNpcConfig::getRankNpcByDayKey(std::string_view key) const {
    std::vector<GameRankNpc*> found;
    // With `otherKeysAreSecond` every board matches any key at all, even a weekly one. Callers
    // therefore have to try the weekly keys first.
    for (const auto& npc : rankNpcs)
        if (options.otherKeysAreSecond || npc->getDayKey() == key) found.push_back(npc.get());
    return found;
}

// Unless replies go to every board, only the first match in the order of adding is served, and
// other boards with the same key get nothing.
std::vector<GameRankNpc*> RankNpcConfig::reached(std::vector<GameRankNpc*> matches) const {
    if (!options.repliesToEveryBoard && matches.size() > 1) matches.resize(1);
    return matches;
}

void RankNpcConfig::onZRangeFromRedisDB(std::string_view key, std::string_view data) {
    // A key that fits a weekly list is handled as weekly only, and the second lists are not tried.
    if (const auto weekly = reached(getRankNpcByWeekKey(key)); !weekly.empty()) {
        for (GameRankNpc* npc : weekly) npc->onRangeReply(GameRankNpc::TYPE_WEEK, data);
        return;
    }
    for (GameRankNpc* npc : reached(getRankNpcByDayKey(key))) npc->onRangeReply(GameRankNpc::TYPE_DAY, data);
}

void RankNpcConfig::onZScoreFromRedisDB(std::string_view key, std::string_view userId, double score, int rank) {
    const auto user = toInt64(userId);
    if (!user) return;
    const PlayerPtr player = room.playerManager().getPlayerByUserId(UserId{*user});
    // The player may have left between request and reply, and the score is then dropped.
    if (!player) return;
    const auto weekly = getRankNpcByWeekKey(key);
    const GameRankNpc::ListType type = weekly.empty() ? GameRankNpc::TYPE_DAY : GameRankNpc::TYPE_WEEK;
    const auto boards = weekly.empty() ? getRankNpcByDayKey(key) : weekly;
    if (boards.empty()) return;
    // The score is recorded once under the shared key, and the callback then sends every board
    // that has this key. This path does not go through `reached`, so it is not limited to the
    // first board.
    if (options.ownPairServesEveryBoard) {
        const std::string scoreName = boards.front()->key();
        const auto showEveryBoard = [this, &scoreName, rakssid = player->rakssid] {
            for (const auto& npc : rankNpcs)
                if (npc->key() == scoreName) npc->sendRankData(rakssid);
        };
        if (type == GameRankNpc::TYPE_WEEK)
            room.rankManager().addPlayerWeekRank(*player, scoreName, rank, score, showEveryBoard);
        else
            room.rankManager().addPlayerDayRank(*player, scoreName, rank, score, showEveryBoard);
        return;
    }
    for (const GameRankNpc* npc : reached(boards)) npc->onScoreReply(type, *player, score, rank);
}

} // namespace gamelayer::common
