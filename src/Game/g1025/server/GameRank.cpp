// The week and day boards of build value. The store is read once at the start of the server; a player's own entries
// when he logs in. What a match adds shows on the boards of the next server.

#include "Game/g1025/server/GameRank.h"

#include <fmt/core.h>

#include "Game/common/rank/RangeReply.h"
#include "Game/g1025/server/GameMatch.h"
#include "Game/g1025/server/Listeners.h"
#include "engine_base/Errors.h"
#include "engine_base/util/DateUtil.h"
#include "engine_base/util/NumberUtil.h"
#include "engine_base/util/StringUtil.h"
#include "engine_server/player/UserInfoCache.h"
#include "engine_server/world/EngineWorld.h"
#include "host/EventBus.h"
#include "host/server/HostApi.h"
#include "host/server/PlatformApi.h"
#include "host/server/SortedSetApi.h"

namespace gamelayer::g1025 {
namespace {

/// The mode has one board: whatever the configuration numbers, every key names board 1.
constexpr int theBoard = 1;
/// Each list shows the best ten.
constexpr int lastShown = 9;

// Looked up at each use, so no pointer to the host's service is kept.
host::SortedSetApi& store(Room& room) {
    return room.host().require<host::SortedSetApi>();
}

// List lines and a player's own entry both go through this one shape, so the client finds the same
// five fields in each.
Object entryJson(int rank, UserId userId, double score, const std::string& name, int vip) {
    return {{"rank", rank}, {"userId", userId.value()}, {"score", score}, {"name", name}, {"vip", vip}};
}

Array listJson(const std::vector<BoardEntry>& list) {
    Array entries;
    for (const BoardEntry& entry : list)
        entries.push_back(entryJson(entry.rank, entry.userId, entry.score, entry.name, entry.vip));
    return entries;
}

} // namespace

// Starts from an empty map, so reading the configuration again drops the old board. Without the
// section there is no board, and the loops over the boards in init, both request_rank methods and
// sync_rank run zero times.
void GameRank::initConfig(const Field& config) {
    ranks.clear();
    if (!config.exists()) return;
    // Every entry is the one board: a later one replaces an earlier one.
    for (const Field& entry : config.items()) {
        const Field npc = entry["npc"];
        // The indexes 0 to 2 below rely on the three numbers asked for here.
        const std::vector<double> pos = npc["pos"].numbers(3);
        ranks.insert_or_assign(theBoard, Board{.id = theBoard,
                                               .name = npc["name"].text(),
                                               .pos = {pos[0], pos[1], pos[2]},
                                               .yaw = npc["yaw"].number()});
    }
}

// The board id has to stay the third part between the dots, because get_id_from_key reads it back
// from there.
std::string GameRank::weekKey() const {
    return fmt::format("{}.week.{}.{}", gameType, theBoard, DateUtil::getYearWeek(match.room.clock()));
}

std::string GameRank::dayKey() const {
    return fmt::format("{}.day.{}.{}", gameType, theBoard, DateUtil::getYearDay(match.room.clock()));
}

// A key such as "x.week.1.7" splits into four parts and gives "1". Week and day keys of a board
// lead to the same id, and so to the same counter.
std::string GameRank::get_id_from_key(std::string_view key) {
    const std::vector<std::string> parts = StringUtil::split(key, ".");
    return parts.size() >= 3 ? parts[2] : toText(theBoard);
}

// Has to run after initConfig, whose board it puts up as a figure, and before sync_rank sends
// anything, since that needs the figure's id.
void GameRank::init() {
    _rank_data.clear();
    _rank_npc.clear();
    _rank_record.clear();
    Room& room = match.room;
    store(room).ZExpireat(weekKey(), toText(DateUtil::getWeekLastTime(room.clock())));
    store(room).ZExpireat(dayKey(), toText(DateUtil::getDayLastTime(room.clock())));
    for (const auto& [id, board] : ranks)
        _rank_npc.insert_or_assign(theBoard, room.engineWorld().addRankNpc(board.pos, board.yaw, board.name));
}

// Only sends the requests. The replies come back through the listener to receive_rank, which pairs
// them by the counter.
void GameRank::request_rank() {
    for (const auto& [id, board] : ranks) {
        // Back to 0 before the requests go out, so that the two replies count as 1 and 2.
        _rank_record.insert_or_assign(toText(id), 0);
        store(match.room).ZRange(weekKey(), 0, lastShown);
        store(match.room).ZRange(dayKey(), 0, lastShown);
    }
}

// Files the list under its key, has the names looked up, and counts the reply only once that
// look-up is done. The week and day replies may come in either order.
void GameRank::receive_rank(const std::string& key, std::string_view data) {
    auto list = std::make_shared<std::vector<BoardEntry>>();
    std::vector<UserId> users;
    for (const common::RangeEntry& entry : common::readRangeReply(data)) {
        // The placeholder name and VIP level 0 stay for a user whom the cache does not know after
        // the look-up.
        list->push_back({.rank = entry.rank,
                         .userId = entry.userId,
                         .score = entry.score,
                         .name = "anonymous_" + entry.userId.text()});
        users.push_back(entry.userId);
    }
    _rank_data.insert_or_assign(key, list);
    UserInfoCache& names = match.room.userInfoCache();
    // The callback shares ownership of the list, but holds the cache and this object by plain
    // reference, so both must still exist when it runs.
    names.GetCacheByUserIds(users, [this, &names, list, key] {
        for (BoardEntry& entry : *list) {
            if (const auto info = names.GetCache(entry.userId)) {
                entry.vip = info->vip;
                entry.name = info->name;
            }
        }
        const std::string id = get_id_from_key(key);
        const auto counter = _rank_record.find(id);
        // A list without a counter from request_rank is kept but sent to nobody.
        if (counter == _rank_record.end()) return;
        // Both lists of a request are in.
        if (++counter->second % 2 != 0) return;
        // The first reply makes the counter 1 and stops above; the second makes it 2 and gets
        // here. A player whose own entries are still missing is passed over in sync_rank and
        // served after his own second reply.
        for (const auto& player : match.players.all()) player->sync_rank(id);
    });
}

// Null until a reply for that key has come. A later reply for the same key replaces the list, so
// use the pointer at once and do not keep it.
const std::vector<BoardEntry>* GameRank::fetch_rank(const std::string& key) const {
    const auto found = _rank_data.find(key);
    return found == _rank_data.end() ? nullptr : found->second.get();
}

// Throws for a board whose figure init has not put up.
EntityId GameRank::fetch_rank_npc(int id) const {
    const auto found = _rank_npc.find(id);
    if (found == _rank_npc.end()) throw UsageError(fmt::format("id is not exist: {}", id));
    return found->second;
}

// A player's own entries.

void GamePlayer::request_rank() {
    // Entries of an earlier request go first, so sync_rank cannot mix them with new ones.
    _rank_data.clear();
    std::vector<std::string> keys;
    for (const auto& [id, board] : match.rank.ranks) {
        _rank_record.insert_or_assign(toText(id), 0);
        keys.push_back(match.rank.weekKey());
        keys.push_back(match.rank.dayKey());
    }
    // Sent only after the counters are set, so a reply finds its counter even if it comes at once.
    for (const std::string& key : keys) store(room).ZScore(key, userId.text());
}

// The store supplies just rank and score; name and VIP level are the player's own. Every second
// reply completes a pair and sends the board.
void GamePlayer::receive_rank(const std::string& key, int rank, double ownScore) {
    _rank_data.insert_or_assign(
        key, OwnRankEntry{.rank = rank, .userId = userId, .score = ownScore, .name = name, .vip = vip});
    const std::string id = GameRank::get_id_from_key(key);
    const auto counter = _rank_record.find(id);
    if (counter == _rank_record.end()) return;
    if (++counter->second % 2 == 0) sync_rank(id);
}

// Sends a board only when both lists and both own entries are there. Whichever comes last triggers
// the sending, so the server's and the player's requests need no order between them. Without an id
// every board is tried.
void GamePlayer::sync_rank(std::optional<std::string> id) {
    const GameRank& boards = match.rank;
    for (const auto& [boardId, board] : boards.ranks) {
        if (id && toText(boardId) != *id) continue;
        // Made from the clock now: entries filed under the key of a past day or week are not
        // found, and the board is passed over.
        const std::string week = boards.weekKey();
        const std::string day = boards.dayKey();
        const auto* weekList = boards.fetch_rank(week);
        const auto* dayList = boards.fetch_rank(day);
        const auto ownWeek = _rank_data.find(week);
        const auto ownDay = _rank_data.find(day);
        if (!weekList || !dayList || ownWeek == _rank_data.end() || ownDay == _rank_data.end()) continue;
        const auto own = [](const OwnRankEntry& entry) {
            return entryJson(entry.rank, entry.userId, entry.score, entry.name, entry.vip);
        };
        const Object shown{
            {"ranks", Object{{"week", listJson(*weekList)}, {"day", listJson(*dayList)}}},
            {"own", Object{{"week", own(ownWeek->second)}, {"day", own(ownDay->second)}}},
            {"title", board.name},
        };
        room.host().platform().sendRankData(rakssid, boards.fetch_rank_npc(boardId), toJson(shown));
    }
}

void registerRankListener(GameMatch& match) {
    host::EventBus& events = match.room.events();
    events.registerCallBack<host::ZScoreFromRedisDBEvent>(
        [&match](std::string_view key, std::string_view userId, double score, int rank) {
            const auto user = toInt64(userId);
            if (!user) return;
            // The player may have left between request and reply; the reply is then dropped.
            if (const auto player = match.players.byUserId(UserId{*user}))
                player->receive_rank(std::string{key}, rank, score);
        });
    events.registerCallBack<host::ZRangeFromRedisDBEvent>(
        [&match](std::string_view key, std::string_view data) { match.rank.receive_rank(std::string{key}, data); });
}

} // namespace gamelayer::g1025
