/*
 * Runs the cycle of rounds on one timer wheel: on_open starts the first, and the timer of each
 * stage enters the next, from waiting through countdown and race to the close. The close asks for
 * each racer's gold, and the answer that finds everyone settled runs endRound, which sends the
 * results, resets and begins waiting again. curStage guards this order, game_timer holds the timer
 * of the current stage, and site_idx selects the course that racers and spawn timers use until the
 * next reset. Board answers arrive outside the cycle and are passed on to the racers.
 */
#include "Game/g1021/server/GameMatch.h"

#include <algorithm>

#include "engine_base/Errors.h"
#include "engine_base/Random.h"
#include "engine_server/GameServer.h"
#include "engine_server/ReportManager.h"
#include "engine_server/RewardManager.h"
#include "engine_server/ScoreID.h"
#include "engine_server/documents/DBManager.h"
#include "engine_server/messages/IMessages.h"
#include "engine_server/messages/MsgSender.h"
#include "engine_server/world/EngineWorld.h"
#include "host/server/HostApi.h"
#include "host/server/RulesApi.h"
#include "host/server/SortedSetApi.h"

namespace gamelayer::g1021 {

using namespace IMessages;
using common::TimerResult;

namespace {

/// The host hears that the game starts soon so many seconds before the wait ends.
constexpr int prestartLead = 12;
constexpr int tipSeconds = 2;

void showGameClock(Room& room, bool shown, int seconds) {
    room.host().match().syncGameTimeShowUi(everyone, shown, seconds);
}

// Called from the initializer list, because config is a const member: this starts the sorted-set
// store before config is read and before the Rankings are built.
GameConfig startStoreAndRead(Room& room, const Field& configFile) {
    room.host().require<host::SortedSetApi>().startRedisDBService();
    return GameConfig::read(configFile);
}

// The fraction is dropped toward zero: 2.7 becomes 2 and -2.7 becomes -2.
Vector3 truncated(const Vector3& pos) {
    return {NumberUtil::getIntPart(pos.x), NumberUtil::getIntPart(pos.y), NumberUtil::getIntPart(pos.z)};
}

} // namespace

GameMatch::GameMatch(Room& matchRoom, const Field& configFile)
    : room(matchRoom),
      config(startStoreAndRead(matchRoom, configFile)),
      timer(matchRoom.guard()),
      rank(matchRoom, config, [this](const std::string& site) { onBoardAnswered(site); }) {
    registerListeners();
    room.gameServer().setInitPos(truncated(config.initPos));
    timer.init(room);
    room.engineWorld().stopWorldTime();
    rank.init();
    config.shops.prepareShop(room.engineWorld());
    // Comes last because it requests the boards and registers timers, after rank and the wheel
    // have been initialised above.
    on_open();
}

void GameMatch::onLoad(Room& room) {
    room.host().require<host::RulesApi>().setNeedFoodStats(false);
    // What a leaving racer reports is the sum of his week's best scores.
    room.reportManager().setRankType(ReportManager::RankType::Max);
    room.dbManager().addMustLoadSubKey(define::PLAYER_DB_CHUNK_DEFAULT);
}

std::string_view GameMatch::phase() const {
    switch (curStage) {
        case Stage::MATCH_STAGE_NONE: return "None";
        case Stage::MATCH_STAGE_WAIT: return "Wait";
        case Stage::MATCH_STAGE_READY: return "Ready";
        case Stage::MATCH_STAGE_START: return "Start";
        case Stage::MATCH_STAGE_CLOSE: return "Close";
    }
    return {};
}

void GameMatch::on_open() {
    rank.request_rank();
    reset();
    enterWait();
}

// Each enter function names the one stage it may follow, so a stray or doubled call throws instead
// of starting a second stage timer. Only reset assigns curStage directly, since it must work from
// any stage.
void GameMatch::setStage(Stage from, Stage to) {
    if (curStage != from)
        throw UsageError(fmt::format("the race cannot enter stage {} from stage {}", static_cast<int>(to),
                                     static_cast<int>(curStage)));
    curStage = to;
}

void GameMatch::reset() {
    // Closing the old timers first keeps a stage or a potion spawn of the last round from firing
    // into the new one.
    timer.close(game_timer);
    game_timer.reset();
    for (const auto id : spawn_timers) timer.close(id);
    spawn_timers.clear();
    curStage = Stage::MATCH_STAGE_NONE;
    site_idx = room.random().index(config.sites.size());
    for (const PotionSpawn& spawn : site_conf().potions) {
        const Potion& potion = config.potions.at(spawn.potion);
        // The references point into config, which is const and declared before the wheel, so they
        // outlive the timers. Spawning runs from here through all stages until the next reset;
        // with a spawnTime of 20 the first items appear after 20 seconds, not at once.
        spawn_timers.push_back(timer.registerTimer(spawn.spawnTime, [this, &spawn, &potion] {
            for (const Vector3& pos : spawn.list)
                room.engineWorld().addEntityItem(potion.item, 1, 0, potion.lifeTime, pos);
            return TimerResult::after(spawn.spawnTime);
        }));
    }
}

void GameMatch::enterWait() {
    setStage(Stage::MATCH_STAGE_NONE, Stage::MATCH_STAGE_WAIT);
    room.host().match().sendResetGame(player_count());
    game_timer = timer.registerTimer(1, [this, counter = 0, prestarted = false]() mutable {
        ++counter;
        const bool enough = players.count() >= config.playerMin;
        // With a waitTime of 30 the notice goes out at tick 18, or at the first later tick with
        // enough players, and once per wait. A waitTime of 13 or less makes it due from the first
        // tick.
        if (counter >= config.waitTime - prestartLead && !prestarted && enough) {
            prestarted = true;
            room.host().match().sendStartGame(player_count());
        }
        if (counter >= config.waitTime) {
            if (enough) {
                enterReady();
                return TimerResult::done();
            }
            // With too few players the wait begins anew on the same timer, and clearing prestarted
            // lets the notice go out again.
            counter = 0;
            prestarted = false;
            room.host().match().sendResetGame(player_count());
            return TimerResult::after(1);
        }
        room.msgSender().sendBottomTips(tipSeconds, msgWaitPlayerEnough(config.waitTime - counter));
        return TimerResult::after(1);
    });
}

void GameMatch::enterReady() {
    setStage(Stage::MATCH_STAGE_WAIT, Stage::MATCH_STAGE_READY);
    room.host().match().sendStartGame(player_count());
    for (const auto& racer : players.all()) {
        if (!racer->check_ready()) {
            room.host().match().sendGameover(racer->rakssid, msgGameHasStarting, GameOverCode::GameStarted);
            continue;
        }
        // The position must be set first, as retire does nothing without one.
        racer->set_retire_pos(site_conf().initPoint);
        racer->retire();
    }
    game_timer = timer.registerTimer(1, [this, counter = 0]() mutable {
        // With a readyTime of 10 the tips count from 9 down to 1, and the tenth tick starts the
        // race.
        if (++counter >= config.readyTime) {
            enterStart();
            return TimerResult::done();
        }
        room.msgSender().sendBottomTips(tipSeconds, msgGameStartTimeHint(config.readyTime - counter));
        return TimerResult::after(1);
    });
}

void GameMatch::enterStart() {
    setStage(Stage::MATCH_STAGE_READY, Stage::MATCH_STAGE_START);
    room.rewardManager().startGame();
    showGameClock(room, true, config.gameTime);
    game_timer = timer.registerTimer(config.gameTime, [this] {
        enterClose();
        return TimerResult::done();
    });
}

void GameMatch::enterClose() {
    setStage(Stage::MATCH_STAGE_START, Stage::MATCH_STAGE_CLOSE);
    // A copy, because a reward answer may run endRound, whose reset draws another course, before
    // the boards are requested below.
    const std::string site = site_name();
    const auto order = sort_players();
    int place = 0;
    for (const auto& racer : order) racer->reward(++place, [this] { endRound(); });
    request_rank_data(site);
}

void GameMatch::endRound() {
    // Sorted anew, since racers may have left while the gold was being fetched; the places then
    // close up without gaps.
    const auto order = sort_players();
    Array entries;
    int place = 0;
    for (const auto& racer : order) {
        ++place;
        const bool hasGold = racer->gold > 0;
        entries.push_back(Object{{"name", racer->name},
                                 {"rank", place},
                                 {"points", Object{{ScoreID::POINT, racer->scorePoints[ScoreID::POINT]}}},
                                 {"gold", racer->gold},
                                 {"available", racer->available},
                                 {"hasGet", racer->hasGet},
                                 {"vip", racer->vip},
                                 {"kills", racer->get_score()},
                                 {"isWin", place == 1 ? 1 : 0},
                                 {"adSwitch", hasGold ? racer->adSwitch.value_or(0) : 0}});
    }
    if (!order.empty()) room.reportManager().reportUserWin(order.front()->userId);
    for (std::size_t index = 0; index < order.size(); ++index) {
        const std::string json = toJson(Object{{"players", entries}, {"own", entries[index]}});
        room.host().match().sendGameSettlement(order[index]->rakssid, json, false);
    }
    showGameClock(room, false, 0);
    // The results must be sent before this point, because resetting the racers clears their score
    // and gold. enterWait comes last, as it accepts only the stage that this reset leaves.
    reset();
    for (const auto& racer : players.all()) racer->reset(config.initPos);
    enterWait();
}

void GameMatch::force_reset_game() {
    showGameClock(room, false, 0);
    reset();
    enterWait();
}

void GameMatch::request_rank_data(const std::string& site) {
    rank.request_rank(site);
    for (const auto& racer : players.all()) racer->request_rank(site);
}

std::vector<std::shared_ptr<GamePlayer>> GameMatch::sort_players() const {
    auto order = players.all();
    // Equal in both, they keep the order of arrival.
    std::ranges::stable_sort(order, [](const auto& a, const auto& b) {
        if (a->get_score() != b->get_score()) return a->get_score() > b->get_score();
        return a->get_score_time() < b->get_score_time();
    });
    return order;
}

bool GameMatch::is_all_player_reward_end() const {
    // Also true for an empty match, so the answer for a racer who has left can still end the
    // round.
    return std::ranges::all_of(players.all(), [](const auto& racer) { return racer->isRewarded(); });
}

void GameMatch::onBoardAnswered(const std::string& site) {
    for (const auto& racer : players.all()) racer->sync_rank(site);
}

} // namespace gamelayer::g1021
