/*
 * Asks the store for the best ten of every course's week key and all-time key, keeps the answers
 * as lists with names, and reports a course once both of its lists are filled. A request sets the
 * course's counter to zero; each answer stores its list at once, looks up the names, and is
 * counted only when the look-up calls back. The figures put up by init are kept by course, so that
 * a board's text can be sent for the right one.
 */
#include "Game/g1021/server/Rankings.h"

#include "Game/common/rank/RangeReply.h"
#include "Game/g1021/server/Utils.h"
#include "engine_base/util/DateUtil.h"
#include "engine_server/player/UserInfoCache.h"
#include "engine_server/world/EngineWorld.h"
#include "host/server/HostApi.h"
#include "host/server/NpcEntity.h"
#include "host/server/SortedSetApi.h"

namespace gamelayer::g1021 {

namespace {

// The store's range includes both ends, so 0 to topSize - 1 asks for ten places.
constexpr int topSize = 10;

} // namespace

Object RankEntry::toValue() const {
    return {{"rank", rank}, {"userId", userId.value()}, {"score", score}, {"vip", vip}, {"name", name}};
}

Rankings::Rankings(Room& rankRoom, const GameConfig& raceConfig,
                   std::function<void(const std::string&)> onBoardAnswered)
    : room(rankRoom),
      config(raceConfig),
      store(rankRoom.host().require<host::SortedSetApi>()),
      boardAnswered(std::move(onBoardAnswered)) {}

void Rankings::init() {
    EngineWorld& world = room.engineWorld();
    const std::string expiry = std::to_string(DateUtil::getWeekLastTime(room.clock()));
    for (const RankBoard& board : config.ranks) {
        // Only the week key gets an expiry; the all-time key has to outlive the week.
        store.ZExpireat(utils::week_rank_id(room.clock(), board.site), expiry);
        rank_npc[board.site] = world.addRankNpc(board.npc.pos, board.npc.dir, board.npc.name);
    }
    for (const SessionNpc& npc : config.session_npc) {
        // The callback refers to the entry inside the configuration, not to a copy, so the
        // configuration must still exist whenever it runs.
        sessionNpc.push_back(
            world.addSessionNpc(npc.pos, npc.yaw, npc.session_npc_type, npc.actor, [&npc](host::Entity& entity) {
                auto* figure = dynamic_cast<host::NpcEntity*>(&entity);
                if (!figure) return;
                figure->setNameLang(npc.name);
                figure->setSessionContent(npc.message);
            }));
    }
}

void Rankings::request_rank(const std::optional<std::string>& site) {
    for (const RankBoard& board : config.ranks) {
        if (site && board.site != *site) continue;
        // Set before the two requests go out, so that the first answer counts as 1 and the second
        // as 2.
        rank_record[board.site] = 0;
        store.ZRange(utils::week_rank_id(room.clock(), board.site), 0, topSize - 1);
        store.ZRange(utils::hist_rank_id(board.site), 0, topSize - 1);
    }
}

void Rankings::receive_rank(std::string_view key, std::string_view data) {
    auto list = std::make_shared<BoardList>();
    std::vector<UserId> users;
    for (const common::RangeEntry& entry : common::readRangeReply(data)) {
        list->push_back({.rank = entry.rank,
                         .userId = entry.userId,
                         .score = entry.score,
                         .vip = 0,
                         .name = "anonymous_" + entry.userId.text()});
        users.push_back(entry.userId);
    }
    const std::string keyText{key};
    rank_data[keyText] = list;
    // The names may come later, by when a newer answer may have replaced this list: the look-up fills its own.
    room.userInfoCache().GetCacheByUserIds(users, [this, list, keyText] {
        for (RankEntry& entry : *list) {
            // A user without a cached record keeps vip 0 and his "anonymous_" name, so the list
            // has no gaps.
            if (const auto info = room.userInfoCache().GetCache(entry.userId)) {
                entry.vip = info->vip;
                entry.name = info->name;
            }
        }
        // Counted only after the names are in, so whoever is told of the course finds this list
        // complete.
        countAnswer(utils::get_site_from_key(keyText));
    });
}

void Rankings::countAnswer(const std::string& site) {
    const auto counter = rank_record.find(site);
    // No counter means that the course was never asked for, as with the "site" that a malformed
    // key yields.
    if (counter == rank_record.end()) return;
    if (++counter->second % 2 == 0) boardAnswered(site);
}

std::shared_ptr<const BoardList> Rankings::fetch_rank(const std::string& key) const {
    const auto found = rank_data.find(key);
    return found == rank_data.end() ? nullptr : found->second;
}

std::optional<EntityId> Rankings::fetch_rank_npc(const std::string& site) const {
    const auto found = rank_npc.find(site);
    if (found == rank_npc.end()) return std::nullopt;
    return found->second;
}

} // namespace gamelayer::g1021
