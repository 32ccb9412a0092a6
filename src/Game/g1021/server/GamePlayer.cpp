/*
 * Carries one racer through the rounds: checks his moves against the course, scores checkpoints,
 * keeps his shop items across deaths and stores his records. on_move is the entry during play; a
 * checkpoint goes through add_score to modify_rank_score, which raises his record and the shared
 * store together. score_record, filled from his document, decides what his best scores are, while
 * rank_data holds what the store last answered, and sync_rank joins that with the match's boards.
 * Nothing is saved until receive_db_data has set data_ready.
 */
#include "Game/g1021/server/GamePlayer.h"

#include <cmath>

#include "Game/g1021/server/GameMatch.h"
#include "Game/g1021/server/Utils.h"
#include "engine_base/Errors.h"
#include "engine_base/util/NumberUtil.h"
#include "engine_server/ReportManager.h"
#include "engine_server/RewardManager.h"
#include "engine_server/ScoreID.h"
#include "engine_server/documents/DBManager.h"
#include "engine_server/exp/UserExpManager.h"
#include "engine_server/messages/IMessages.h"
#include "engine_server/messages/MsgSender.h"
#include "engine_server/player/RespawnHelper.h"
#include "engine_server/world/EngineWorld.h"
#include "host/server/HostApi.h"
#include "host/server/PlatformApi.h"
#include "host/server/SortedSetApi.h"

namespace gamelayer::g1021 {

namespace {

constexpr double fullHealth = 20;
constexpr int fullFood = 20;
/// The slots that count as what he carries.
constexpr int carriedSlots = 40;
constexpr int scoreTipSeconds = 3;

/// The gold of a round's score, in three bands; the third starts at 50.
double goldOfScore(int score) {
    // A score of 30 gives 17.5, rounded up to 18; 60 gives 26.6, so 27; 80 gives 55.
    if (score <= 40) return std::ceil(10 + 0.25 * score);
    if (score <= 70) return std::ceil(20 + 0.33 * (score - 40));
    return std::ceil(50 + 0.5 * (score - 70));
}

// Adds up the stacks of the item, so stacks of 10 and 5 count as 15. Without an inventory the
// answer is 0, which the callers treat as nothing to keep.
int carried(const host::Inventory* inventory, int itemId) {
    if (!inventory) return 0;
    int count = 0;
    for (int slot = 0; slot < carriedSlots; ++slot) {
        const host::ItemStackInfo stack = inventory->getItemStackInfo(slot);
        if (stack.id == itemId && stack.num > 0) count += stack.num;
    }
    return count;
}

} // namespace

void GamePlayer::init() {
    initStaticAttr(0);
    reset();
}

void GamePlayer::reset(const std::optional<Vector3>& pos) {
    score = 0;
    score_ts = 0;
    // Checkpoint numbers start at 1. The next course may have fewer checkpoints, so an old target
    // could lie beyond its end.
    target = 1;
    rpos.reset();
    immune = false;
    is_reward = false;
    // A failed reward writes nothing, so the last round's gold must not be shown again.
    gold = 0;
    setHealth(fullHealth);
    setFoodLevel(fullFood);
    scorePoints[ScoreID::POINT] = 0;
    // Without a position, as when init calls, he stays where he is; endRound passes the configured
    // start position.
    if (pos) room.host().players().resetPos(rakssid, *pos);
    room.reportManager().reportUserEnter(userId);
}

void GamePlayer::on_login() {
    request_rank();
}

void GamePlayer::on_spawn() {
    setSpeedAddition(0);
    setSpeedAddition(match.config.speedLevel);
    // The list is emptied as it is taken, so a second spawn without a death in between hands
    // nothing out twice.
    const auto given = std::exchange(inv, {});
    for (const auto& [id, count] : given) addItem(id, count, 0);
}

void GamePlayer::add_score(int gained) {
    score += gained;
    // sort_players uses this time to put the earlier of two equal scores first.
    score_ts = room.clock().now();
    modify_rank_score(match.site_name(), score);
    room.msgSender().sendCenterTipsToTarget(rakssid, scoreTipSeconds, IMessages::msgGameScore(score));
}

bool GamePlayer::on_move(const Vector3& to) {
    // retire sets this for one second, in which every move is refused, so that he stays at the
    // point where he was put.
    if (immune) return false;
    switch (match.stage()) {
        case Stage::MATCH_STAGE_READY: return utils::checkInRegion(match.site_conf().initRegion, to);
        case Stage::MATCH_STAGE_START:
            // All three tests use the position of this move, even if a tunnel has just sent him
            // elsewhere.
            checkpointTest(to);
            tunnelTest(to);
            fatalBlockTest(to);
            return true;
        default: return true;
    }
}

void GamePlayer::checkpointTest(const Vector3& to) {
    const auto& stages = match.site_conf().stages;
    // Only the next checkpoint in order is tested, so a later one reached early scores nothing.
    // The config refuses an empty list, on which both at() and the modulo below depend.
    const Checkpoint& checkpoint = stages.at(target - 1);
    if (!utils::checkInRegion(checkpoint.region, to)) return;
    add_score(checkpoint.score);
    rpos = RespawnPoint{checkpoint.point, getYaw()};
    // With 3 checkpoints the target runs 1, 2, 3 and then 3 % 3 + 1 = 1, so the course is raced in
    // laps.
    target = target % stages.size() + 1;
    scorePoints[ScoreID::POINT] += 1;
}

void GamePlayer::tunnelTest(const Vector3& to) {
    for (const Tunnel& tunnel : match.site_conf().tunnels) {
        if (!utils::checkInRegion(tunnel.entry, to)) continue;
        room.host().players().resetPos(rakssid, tunnel.exit);
        return;
    }
}

void GamePlayer::fatalBlockTest(const Vector3& to) {
    // Truncated toward zero, not rounded down: a racer at x = -0.5 stands on the block at x = 0.
    const Vector3i below{static_cast<int>(NumberUtil::getIntPart(to.x)),
                         static_cast<int>(NumberUtil::getIntPart(to.y - 1)),
                         static_cast<int>(NumberUtil::getIntPart(to.z))};
    // The block looked up is the one under his feet: at y = 64.5 it is the block at 63.
    if (match.site_conf().fatalBlock.contains(room.engineWorld().getBlockId(below))) setHealth(0);
}

void GamePlayer::on_death() {
    if (rpos) rpos->yaw = getYaw();
    // What is collected here is handed back by on_spawn. Clearing first keeps the items of an
    // earlier death from being counted twice.
    inv.clear();
    const auto inventory = getInventory();
    for (const int id : match.config.need_save_items) {
        if (const int count = carried(inventory.get(), id); count > 0) inv.emplace_back(id, count);
    }
    room.respawnHelper().sendRespawnCountdown(*this, match.config.reviveTime);
}

void GamePlayer::set_retire_pos(const Vector3& pos) {
    rpos = RespawnPoint{pos, getYaw()};
}

void GamePlayer::retire() {
    if (!rpos) return;
    room.host().players().resetPosWithYaw(rakssid, rpos->pos, rpos->yaw);
    immune = true;
    // The action may outlive him.
    std::weak_ptr<GamePlayer> self = std::static_pointer_cast<GamePlayer>(shared_from_this());
    match.timer.registerTimer(1, [self] {
        if (const auto racer = self.lock()) racer->immune = false;
        return common::TimerResult::done();
    });
}

void GamePlayer::on_user_item(int itemId) {
    // An item without a buff has no effect here; the config makes sure that every potion's item
    // has one.
    const auto buff = match.config.buffs.find(itemId);
    if (buff != match.config.buffs.end()) addEffect(buff->second.effect, buff->second.time, buff->second.level);
}

void GamePlayer::reward(int rank, std::function<void()> func) {
    if (match.stage() != Stage::MATCH_STAGE_CLOSE) throw UsageError("a racer is rewarded only when the round closes");
    room.userExpManager().addUserExp(userId, rank == 1);
    room.host().sounds().sendPlaySound(rakssid, rank == 1 ? Sounds::win : Sounds::loss);
    // The answer may come when he has left: his own flag is set, and whoever remains is asked again.
    std::weak_ptr<GamePlayer> self = std::static_pointer_cast<GamePlayer>(shared_from_this());
    // Each answer sets its own racer's flag and then looks at all of them, so the one that
    // completes the set runs func, which ends the round. The match is captured apart from the
    // racer, because it is needed even when he is gone.
    room.rewardManager().getUserGoldReward(userId, goldOfScore(score),
                                           [self, &race = match, func = std::move(func)](const Value&) {
                                               if (const auto racer = self.lock()) racer->is_reward = true;
                                               if (race.is_all_player_reward_end()) func();
                                           });
    room.reportManager().reportUserData(userId, 0, rank, 1);
}

void GamePlayer::request_db_data() {
    room.dbManager().getPlayerData(userId, define::PLAYER_DB_CHUNK_DEFAULT);
}

void GamePlayer::receive_db_data(const Object& data) {
    // A second login finds him with his racer and inventory: the document was applied once already.
    if (data_ready) return;
    const Value& first = member(data, "__first");
    // A first visit has no stored data to apply, yet data_ready is still set below so that his new
    // records can be saved.
    if (!(first.is_bool() && first.as_bool())) {
        score_record.clear();
        for (const auto& best : members(member(data, "score_record"))) {
            if (const auto value = asNumber(best.value())) score_record[std::string{best.key()}] = *value;
        }
        for (const Value& pair : elements(member(data, "items"))) {
            const auto items = elements(pair);
            // An entry is a pair of item id and count. Short pairs, non-integers and counts of 0
            // or less are skipped, so neither [5] nor [5, 0] adds anything.
            const auto id = items.size() >= 2 ? asInteger(items[0]) : std::nullopt;
            const auto count = items.size() >= 2 ? asInteger(items[1]) : std::nullopt;
            if (id && count && *count > 0) addItem(*id, *count, 0);
        }
    }
    data_ready = true;
}

std::map<int, int> GamePlayer::keptItems() const {
    std::map<int, int> kept;
    const auto inventory = getInventory();
    for (const int id : match.config.need_save_items) {
        if (const int count = carried(inventory.get(), id); count > 0) kept[id] += count;
    }
    // Between a death and the respawn his items wait here.
    for (const auto& [id, count] : inv) kept[id] += count;
    return kept;
}

void GamePlayer::save_db_data(bool immediate) {
    // Before the document has arrived his records and items are still empty, and saving them would
    // overwrite what is stored.
    if (!data_ready) return;
    Array items;
    for (const auto& [id, count] : keptItems()) items.push_back(Array{id, count});
    Object records;
    double weekTotal = 0;
    // Only the all-time key and the current week's key of courses with a board are written, so
    // records under other keys drop out of the document.
    for (const RankBoard& board : match.config.ranks) {
        const std::string hist = utils::hist_rank_id(board.site);
        const std::string week = utils::week_rank_id(room.clock(), board.site);
        if (const auto best = score_record.find(hist); best != score_record.end()) records[hist] = best->second;
        if (const auto best = score_record.find(week); best != score_record.end()) {
            records[week] = best->second;
            weekTotal += best->second;
        }
    }
    appIntegral = weekTotal;
    room.dbManager().savePlayerData(userId, define::PLAYER_DB_CHUNK_DEFAULT,
                                    Object{{"score_record", std::move(records)}, {"items", std::move(items)}},
                                    immediate);
}

void GamePlayer::modify_rank_score(const std::string& site, double total) {
    auto& store = room.host().require<host::SortedSetApi>();
    for (const std::string& key : {utils::week_rank_id(room.clock(), site), utils::hist_rank_id(site)}) {
        // The store is changed by differences: a best of 40 beaten by 55 adds 15, and a total at
        // or below the best writes nothing. Without a record the whole total is added. The two
        // keys are compared separately, so one run can be a first for the week and no gain for all
        // time.
        double increase = 0;
        const auto best = score_record.find(key);
        if (best == score_record.end()) {
            score_record[key] = increase = total;
        } else if (total > best->second) {
            increase = total - best->second;
            best->second = total;
        }
        if (increase > 0) store.ZIncrBy(key, userId.text(), increase);
    }
}

void GamePlayer::request_rank(const std::optional<std::string>& site) {
    auto& store = room.host().require<host::SortedSetApi>();
    // Emptied so that sync_rank waits for the new answers instead of sending the old ones.
    rank_data.clear();
    for (const RankBoard& board : match.config.ranks) {
        if (site && board.site != *site) continue;
        rank_record[board.site] = 0;
        store.ZScore(utils::week_rank_id(room.clock(), board.site), userId.text());
        store.ZScore(utils::hist_rank_id(board.site), userId.text());
    }
}

void GamePlayer::receive_rank(const std::string& key, int rank, double storeScore) {
    rank_data[key] = RankEntry{.rank = rank, .userId = userId, .score = storeScore, .vip = vip, .name = name};
    // The store is brought back to the best that his document records, even downward.
    if (const auto best = score_record.find(key); best != score_record.end() && best->second != storeScore)
        room.host().require<host::SortedSetApi>().ZIncrBy(key, userId.text(), best->second - storeScore);
    const std::string site = utils::get_site_from_key(key);
    const auto counter = rank_record.find(site);
    // A request sets the counter to 0 and asks for two scores per board, so every second answer
    // completes a pair and the board can be sent.
    if (counter != rank_record.end() && ++counter->second % 2 == 0) sync_rank(site);
}

void GamePlayer::sync_rank(const std::optional<std::string>& site) {
    for (const RankBoard& board : match.config.ranks) {
        if (site && board.site != *site) continue;
        const std::string weekKey = utils::week_rank_id(room.clock(), board.site);
        const std::string histKey = utils::hist_rank_id(board.site);
        const auto week = match.rank.fetch_rank(weekKey);
        const auto hist = match.rank.fetch_rank(histKey);
        const auto ownWeek = rank_data.find(weekKey);
        const auto ownHist = rank_data.find(histKey);
        const auto npc = match.rank.fetch_rank_npc(board.site);
        // The boards and his own entries come from separate requests, and both kinds of answer
        // lead here. A call that still lacks a part skips the board, and a later answer tries
        // again.
        if (!week || !hist || ownWeek == rank_data.end() || ownHist == rank_data.end() || !npc) continue;
        const auto listOf = [](const BoardList& list) {
            Array entries;
            for (const RankEntry& entry : list) entries.push_back(entry.toValue());
            return entries;
        };
        // The all-time lists travel under the key "day".
        const Object data{{"ranks", Object{{"week", listOf(*week)}, {"day", listOf(*hist)}}},
                          {"own", Object{{"week", ownWeek->second.toValue()}, {"day", ownHist->second.toValue()}}},
                          {"title", board.npc.name}};
        room.host().platform().sendRankData(rakssid, *npc, toJson(data));
    }
}

} // namespace gamelayer::g1021
