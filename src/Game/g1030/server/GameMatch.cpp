/*
 * Runs one battle from the wait for players to the closing of the server. The constructor reads
 * the configuration and enters the wait stage at once; from there a timer on the shared wheel ends
 * each timed stage by calling the step of the next, and enterStage refuses a step taken out of
 * order. Supplies started in the fight run on through the final stage until step_close_stage stops
 * the stage timers, which a fallen snowman or a beaten team can bring about early. Settlement then
 * ranks the fighters, asks for their rewards and sends the result list once the replies are in.
 */
#include "Game/g1030/server/GameMatch.h"

#include <algorithm>
#include <chrono>

#include "Game/common/match/LiveRank.h"
#include "Game/common/world/TipNpcs.h"
#include "engine_base/Errors.h"
#include "engine_base/define/BlockID.h"
#include "engine_base/define/ItemID.h"
#include "engine_base/timer/LuaTimer.h"
#include "engine_base/util/NumberUtil.h"
#include "engine_server/GameServer.h"
#include "engine_server/RewardManager.h"
#include "engine_server/ScoreID.h"
#include "engine_server/messages/IMessages.h"
#include "engine_server/messages/MsgSender.h"
#include "engine_server/rank/RankManager.h"
#include "engine_server/util/FileUtil.h"
#include "engine_server/world/EngineWorld.h"
#include "host/server/HostApi.h"
#include "host/server/LiveRankApi.h"
#include "host/server/RulesApi.h"
#include "host/server/SortedSetApi.h"
#include "host/server/TeamPanelApi.h"

namespace gamelayer::g1030 {

using namespace IMessages;
using common::TickWheel;
using common::TimerResult;

namespace {

/// The host hears that the battle starts soon so many seconds before the wait ends.
constexpr int prestartLead = 12;
constexpr int tipSeconds = 2;
constexpr int stageTipSeconds = 5;
constexpr int lossTipSeconds = 10;
constexpr double lowHealth = 10;
/// The world's time of day during the battle.
constexpr std::int64_t morning = 6000;
/// Ticks between the settlement and the server's close.
constexpr int closeDelay = 30;
/// A destroyed snowman's battle is settled at the millisecond scheduler's next step.
constexpr std::chrono::milliseconds settlementDelay{10};
constexpr double winPoints = 10;

common::RankNpcOptions rankOptions() {
    return {.fixedKey = "WIN",
            .second = common::SecondBoard::AllTime,
            .top = 10,
            .clearOnRefresh = false,
            .dropZeroScores = true,
            .subType = false,
            .otherKeysAreSecond = true};
}

// Runs in the constructor's initializer list, because config is const and must be complete there.
// Config is declared before rankNpc, so the database service is already started when the rank
// figures are built.
GameConfig startStoreAndRead(Room& room, const Field& configFile) {
    room.host().require<host::SortedSetApi>().startRedisDBService();
    GameConfig config = GameConfig::read(configFile, room.fileUtil());
    for (const BlockAttr& attr : config.block_attrs)
        room.host().require<host::RulesApi>().setBlockAttr(attr.id, attr.hardness);
    return config;
}

Vector3 truncated(const Vector3& pos) {
    return {NumberUtil::getIntPart(pos.x), NumberUtil::getIntPart(pos.y), NumberUtil::getIntPart(pos.z)};
}

} // namespace

GameMatch::GameMatch(Room& matchRoom, const Field& configFile)
    : room(matchRoom),
      config(startStoreAndRead(matchRoom, configFile)),
      timer(matchRoom.guard()),
      rankNpc(matchRoom, rankOptions()) {
    // The order matters: on_open comes last because the wait stage it enters already registers a
    // timer, refreshes the ranks and builds the creatures from config.
    timer.init(room);
    room.engineWorld().stopWorldTime(morning);
    rankNpc.add(config.ranks);
    rankNpc.listen();
    rankNpc.setZExpireat();
    registerListeners();
    config.shops.prepareShop(room.engineWorld());
    // Needs at least one configured team, since front() on an empty list is undefined.
    room.gameServer().setInitPos(truncated(config.teams.front().waitPos));
    on_open();
}

void GameMatch::onLoad(Room& room) {
    auto& rules = room.host().require<host::RulesApi>();
    rules.setNeedFoodStats(false);
    rules.setFoodHeal(false);
}

std::string_view GameMatch::phase() const {
    switch (curStage) {
        case Stage::MATCH_STAGE_NONE: return "None";
        case Stage::MATCH_STAGE_WAIT: return "Wait";
        case Stage::MATCH_STAGE_READY: return "Ready";
        case Stage::MATCH_STAGE_FIGHT: return "Fight";
        case Stage::MATCH_STAGE_FINAL: return "Final";
        case Stage::MATCH_STAGE_CLOSE: return "Close";
    }
    // A stage value without a case above gives an empty text.
    return {};
}

// Keeps the stages in a single line, so a step called twice or too early throws before it changes
// anything. The close does not pass through here, because a battle may be ended from more than one
// stage.
void GameMatch::enterStage(Stage from, Stage to) {
    if (curStage != from)
        throw UsageError(fmt::format("the battle cannot enter stage {} from stage {}", static_cast<int>(to),
                                     static_cast<int>(curStage)));
    curStage = to;
}

void GameMatch::on_open() {
    curStage = Stage::MATCH_STAGE_NONE;
    step_wait_stage();
}

// The stage is remembered at registration, so a countdown that outlives its stage does nothing.
// With a length of 5 the first four ticks show 4, 3, 2 and 1, and the fifth runs onEnd without a
// tip. The tip form is held by reference and must outlive the countdown.
TickWheel::TimerId GameMatch::countdown(int length, const CountdownForm& tip, void (GameMatch::*onEnd)()) {
    const Stage stage = curStage;
    return timer.registerTimer(1, [this, length, &tip, onEnd, stage, t = 0]() mutable {
        // Closed in this very tick by the close step, it still runs once.
        if (curStage != stage) return TimerResult::done();
        if (++t >= length) {
            (this->*onEnd)();
            return TimerResult::done();
        }
        room.msgSender().sendBottomTips(tipSeconds, tip(length - t));
        return TimerResult::after(1);
    });
}

void GameMatch::step_wait_stage() {
    enterStage(Stage::MATCH_STAGE_NONE, Stage::MATCH_STAGE_WAIT);
    hitHP.clear();
    rankNpc.updateRank();
    // The figures are placed only while none are recorded, so they are not doubled.
    if (npcs.empty()) {
        // A figure of another kind still stands, with its name alone.
        for (const common::TipNpc& npc : config.tipNpc) {
            if (const auto figure = common::makeTipNpc(room.engineWorld(), npc, common::OtherTipKind::NameOnly))
                npcs.push_back(*figure);
        }
    }
    // The creatures come first, because the bars sent next are read from the new snowmen.
    makeCreatures();
    updateTeamSnowHp();
    for (const auto& fighter : players.all()) {
        if (!fighter->check_ready()) {
            room.host().match().sendGameover(fighter->rakssid, msgGameHasStarting, GameOverCode::GameStarted);
            continue;
        }
        if (const TeamConfig* team = fighter->team()) {
            fighter->set_retire_pos(team->waitPos);
            fighter->retire();
        }
    }
    // Here t counts the seconds with somebody present, and p is the player count last announced to
    // the host, 0 when no start is announced. An empty room sets both back, so the next arrival
    // begins a full wait.
    game_timer = timer.registerTimer(1, [this, t = 0, p = 0]() mutable {
        auto& match = room.host().match();
        const int count = players.count();
        const auto withdraw = [&] {
            if (p == 0) return;
            match.sendResetGame(count);
            p = 0;
        };
        if (count == 0) {
            t = 0;
            withdraw();
            return TimerResult::after(1);
        }
        ++t;
        // With a wait of 30 seconds the announcement goes out at second 18, or at the first later
        // second with enough players. The count is above 0 here, so p becomes non-zero and stops a
        // second announcement in the same wait.
        if (t >= config.waitingTime - prestartLead && p == 0 && count >= config.minPlayers) {
            p = count;
            match.sendStartGame(p);
        }
        if (t >= config.waitingTime) {
            if (count >= config.minPlayers) {
                // The step stores the ready countdown in game_timer, so this timer must end by its
                // return value and not by closing that handle.
                step_ready_stage();
                return TimerResult::done();
            }
            // Too few players at the end of the wait: the count starts over, and an announced
            // start is taken back before the players are told how many are needed.
            t = 0;
            withdraw();
            room.msgSender().sendMsg(longWaitingHint());
            room.msgSender().sendMsg(msgGamePlayerNum(count, config.minPlayers));
            return TimerResult::after(1);
        }
        room.msgSender().sendBottomTips(tipSeconds, msgWaitPlayerEnough(config.waitingTime - t));
        return TimerResult::after(1);
    });
}

// Old entities leave the world before the maps are cleared, since their ids are known only through
// those maps. Team numbers are the list positions plus one, matching the numbers the players
// carry.
void GameMatch::makeCreatures() {
    for (const auto& [team, snowman] : snowmans) room.engineWorld().removeEntity(snowman->entityId);
    for (const auto& [id, flag] : flags) room.engineWorld().removeEntity(flag->entityId);
    snowmans.clear();
    flags.clear();
    for (std::size_t index = 0; index < config.teams.size(); ++index) {
        const int team = static_cast<int>(index) + 1;
        const TeamConfig& teamConfig = config.teams[index];
        snowmans[team] = std::make_shared<Snowman>(*this, team, teamConfig.guradSnowman);
        for (const FlagConfig& flagConfig : teamConfig.flag) {
            auto flag = std::make_shared<Flag>(*this, team, flagConfig);
            // The move is only a cast until the assignment itself runs, so the key is still read
            // from a filled pointer. getFlag and onRemoveFlag build their keys in the same way.
            flags[toText(flag->entityId.value())] = std::move(flag);
        }
    }
}

void GameMatch::step_ready_stage() {
    enterStage(Stage::MATCH_STAGE_WAIT, Stage::MATCH_STAGE_READY);
    room.host().match().sendStartGame(players.count());
    room.host().match().sendGameStatus(everyone, GameStatus::Running);
    updateTeamSnowHp();
    room.rewardManager().startGame();
    // The upgrade panels go out in a loop of their own, so fighters who are turned away below
    // receive one too.
    for (const auto& fighter : players.all()) fighter->sentUpgradeBallData();
    room.msgSender().sendCenterTips(stageTipSeconds, message::readyStarts());
    for (const auto& fighter : players.all()) {
        if (!fighter->check_ready()) {
            room.host().match().sendGameover(fighter->rakssid, msgGameHasStarting, GameOverCode::GameStarted);
            continue;
        }
        if (const TeamConfig* team = fighter->team()) {
            fighter->set_retire_pos(team->initPos);
            fighter->retire();
        }
        // A fighter who is dead at this moment misses the starting blocks but still gets the
        // starting money.
        if (!fighter->is_death) fighter->addItem(config.initObstacleId, config.initObstacleCount, 0);
        fighter->addCurrency(config.initMoney);
        // The ranking total begins at the money in hand, and from then on it grows only through
        // earn.
        fighter->totalCurrency = fighter->getCurrency();
    }
    game_timer = countdown(config.readyTime, message::readyTimeHint, &GameMatch::step_fight_stage);
    // Runs from the ready stage until the battle closes, as no later step replaces this timer.
    // Each second above the height limit costs one health point; the warning needs health strictly
    // below 10, so exactly 10 gives none.
    limit_timer = timer.registerTimer(1, [this] {
        for (const auto& fighter : players.all()) {
            if (fighter->pos.y > config.heightLimit) fighter->subHealth(1);
            if (fighter->getHealth() < lowHealth)
                room.msgSender().sendTopTipsToTarget(fighter->rakssid, stageTipSeconds, message::lowHealth());
        }
        return TimerResult::repeat();
    });
}

void GameMatch::step_fight_stage() {
    enterStage(Stage::MATCH_STAGE_READY, Stage::MATCH_STAGE_FIGHT);
    const common::Area& open = config.airBlockArea;
    // Both corners are included: a range from 3 to 5 clears 3, 4 and 5. An axis whose minimum lies
    // above its maximum clears nothing.
    for (int x = static_cast<int>(open.min.x); x <= static_cast<int>(open.max.x); ++x)
        for (int y = static_cast<int>(open.min.y); y <= static_cast<int>(open.max.y); ++y)
            for (int z = static_cast<int>(open.min.z); z <= static_cast<int>(open.max.z); ++z)
                room.engineWorld().setBlockToAir({x, y, z});
    startSupplies();
    game_timer = countdown(config.fightTime, message::fightTimeHint, &GameMatch::step_final_stage);
}

void GameMatch::startSupplies() {
    // The timers hold this row by reference, which works because config is constant and, being
    // declared before the wheel, is destroyed after it.
    const Supply& income = config.moneyGrowth;
    // The count runs on from the fight's start: the window comes once.
    money_timer = timer.registerTimer(income.period, [this, &income, c = 0]() mutable {
        c += income.period;
        // The start is excluded and the stop included. With a period of 5 and a window from 10 to
        // 20, money is paid at 15 and 20 but not at 10.
        if (c > income.startTime && c <= income.stopTime) {
            for (const auto& fighter : players.all()) fighter->earn(income.amount);
        }
        return TimerResult::repeat();
    });
    // Registered before the supply, so that in a tick the tier is set first.
    snowballspeed_timer = timer.registerTimer(1, [this, s = 0]() mutable {
        ++s;
        int tier = 0;
        // The last row already passed wins, so the rows must stand in rising order of their start.
        // With starts at 0 and 60, tier 1 holds from second 1 and tier 2 from second 61; tier 0
        // means no snowballs.
        for (std::size_t index = 0; index < config.snowballSpeed.size(); ++index) {
            if (s > config.snowballSpeed[index].after) tier = static_cast<int>(index) + 1;
        }
        for (const auto& fighter : players.all()) fighter->snowball_speed = tier;
        return TimerResult::repeat();
    });
    snowball_timer = timer.registerTimer(1, [this] {
        for (const auto& fighter : players.all()) {
            if (fighter->snowball_speed <= 0) continue;
            const SnowballSpeed& tier = config.snowballSpeed.at(static_cast<std::size_t>(fighter->snowball_speed - 1));
            // With an interval of 2, two ticks raise the counter to 2 and the third hands out the
            // balls. A dead fighter gets none, yet his counter restarts, so missed rounds are not
            // made up later.
            if (fighter->snowball_tick >= tier.interval) {
                if (!fighter->is_death) fighter->addItem(ItemID::SNOWBALL, tier.count, fighter->snowball_lv - 1);
                fighter->snowball_tick = 0;
            } else {
                ++fighter->snowball_tick;
            }
        }
        return TimerResult::repeat();
    });
    const PotionDrop& potion = config.potion;
    _potion_timer = timer.registerTimer(potion.interval, [this, &potion, c = 0]() mutable {
        c += potion.interval;
        // The drop falls on whole intervals: with an interval of 20 and a start of 30, the first
        // one comes at 40. There is no stop time, so it goes on until the stage timers are closed.
        if (c >= potion.startTime) {
            for (const Vector3& at : potion.pos)
                room.engineWorld().addEntityItem(potion.id, potion.count, 0, potion.life, at);
        }
        return TimerResult::repeat();
    });
}

void GameMatch::step_final_stage() {
    enterStage(Stage::MATCH_STAGE_FIGHT, Stage::MATCH_STAGE_FINAL);
    room.msgSender().sendCenterTips(stageTipSeconds, message::finalStarts());
    const Supply& tnt = config.tnt;
    tnt_timer = timer.registerTimer(tnt.period, [this, &tnt, c = 0]() mutable {
        c += tnt.period;
        // Unlike the money window, this one includes its start: a period of 5 with a window from
        // 10 to 20 gives TNT at 10, 15 and 20, counted from the beginning of the final stage.
        if (c >= tnt.startTime && c <= tnt.stopTime) {
            for (const auto& fighter : players.all()) {
                if (!fighter->is_death) fighter->addItem(BlockID::TNT, static_cast<int>(tnt.amount), 0);
            }
        }
        return TimerResult::repeat();
    });
    game_timer = countdown(config.finalTime, message::finalTimeHint, &GameMatch::step_close_stage_by_time);
}

void GameMatch::updateTeamSnowHp() const {
    Array bars;
    for (int team = 1;; ++team) {
        const auto snowman = snowmans.find(team);
        if (snowman == snowmans.end()) break;
        bars.push_back(Object{{"teamId", team}, {"value", snowman->second->hp}, {"maxValue", snowman->second->maxhp}});
    }
    room.host().require<host::TeamPanelApi>().updateTeamResources(toJson(bars));
}

// The null result tells callers that the entity is not one of the snowmen walked here.
std::shared_ptr<Snowman> GameMatch::getSnowMan(EntityId entityId) const {
    for (int team = 1;; ++team) {
        const auto snowman = snowmans.find(team);
        if (snowman == snowmans.end()) return nullptr;
        if (snowman->second->entityId == entityId) return snowman->second;
    }
}

std::shared_ptr<Flag> GameMatch::getFlag(EntityId entityId) const {
    const auto flag = flags.find(toText(entityId.value()));
    return flag == flags.end() ? nullptr : flag->second;
}

// The entity goes first, while its id can still be read. Erasing drops the map's share of the
// snowman, so a caller that uses it afterwards must hold a shared pointer of its own.
void GameMatch::onRemoveSnowMan(const Snowman& snowman) {
    room.engineWorld().removeEntity(snowman.entityId);
    snowmans.erase(snowman.teamId);
}

void GameMatch::onRemoveFlag(const Flag& flag) {
    room.engineWorld().removeEntity(flag.entityId);
    flags.erase(toText(flag.entityId.value()));
}

// The countdown takes a pointer to a member without parameters, and default arguments do not carry
// over to such a pointer.
void GameMatch::step_close_stage_by_time() {
    step_close_stage();
}

// The closing timer is left out on purpose, as it has to outlast the stages and shut the server.
// Resetting each handle keeps a later call from closing an id that is no longer ours.
void GameMatch::closeStageTimers() {
    for (auto* id :
         {&game_timer, &limit_timer, &money_timer, &snowballspeed_timer, &snowball_timer, &_potion_timer, &tnt_timer}) {
        timer.close(*id);
        id->reset();
    }
}

void GameMatch::step_close_stage(std::optional<int> closeType, std::optional<int> deathTeam) {
    // Without a close type the battle may end only from the final stage; with one, the caller
    // decides when.
    if (!closeType && curStage != Stage::MATCH_STAGE_FINAL)
        throw UsageError("a battle runs out of time only in its final stage");
    closeStageTimers();
    for (const auto& fighter : players.all()) savePlayerRankScore(*fighter, deathTeam);
    // Must be set before settlement, because reward throws in any other stage and on_close does
    // nothing.
    curStage = Stage::MATCH_STAGE_CLOSE;
    // An empty close type does not equal 0, so running out of time is settled at once, as is a
    // beaten team.
    if (closeType == 0) {
        room.msgSender().sendCenterTips(lossTipSeconds, deathTeam == 1 ? message::team1Lost() : message::team2Lost());
        room.luaTimer().schedule([this, deathTeam] { settlement(deathTeam); }, settlementDelay);
        return;
    }
    settlement(deathTeam);
}

void GameMatch::savePlayerRankScore(const GamePlayer& player, std::optional<int> deathTeam) const {
    // Without a losing team nobody wins, so a battle that runs out of time adds 0 for everyone.
    const double points = deathTeam && player.dynamicAttr.team != *deathTeam ? winPoints : 0;
    for (const auto& board : rankNpc.npcs()) {
        board->incrementWeek(player.userId, points);
        board->incrementDay(player.userId, points);
    }
}

void GameMatch::settlement(std::optional<int> deathTeam) {
    const auto order = sort_Settlement(deathTeam);
    int rank = 0;
    // Each fighter's reward request carries the same callback; whichever reply finds all present
    // fighters rewarded sends the list.
    for (const auto& fighter : order)
        fighter->reward(
            ++rank, [this, deathTeam] { sendSettlement(deathTeam); }, deathTeam);
    room.host().match().syncGameTimeShowUi(everyone, false, 0);
    for (const auto& fighter : players.all()) {
        // The reset comes before the teleport, since it clears the position that retire then sets.
        // It leaves team, kills and total money alone, so the list sorted later keeps the same
        // order.
        fighter->reset();
        // A teleport like any other: his moves are refused until the next tick.
        if (const TeamConfig* team = fighter->team()) {
            fighter->set_retire_pos(team->waitPos);
            fighter->retire();
        }
    }
    rankNpc.updateRank();
    on_close();
}

void GameMatch::sendSettlement(std::optional<int> deathTeam) {
    // A departed player's late reply completes the registry again.
    if (settlementSent) return;
    settlementSent = true;
    // Sorted anew at sending time, so fighters who left while the replies were pending are neither
    // listed nor counted in the ranks.
    const auto order = sort_Settlement(deathTeam);
    Array items;
    int rank = 0;
    for (const auto& fighter : order) {
        // 2 stands for a battle without a loser, 1 for the winning side and 0 for the losing one.
        const int isWin = !deathTeam ? 2 : fighter->dynamicAttr.team != *deathTeam ? 1 : 0;
        Object points;
        for (const auto& [id, value] : fighter->scorePoints) points[id] = value;
        items.push_back(Object{{"name", fighter->name},
                               {"rank", ++rank},
                               {"points", std::move(points)},
                               {"gold", fighter->gold},
                               {"available", fighter->available},
                               {"hasGet", fighter->hasGet},
                               {"vip", fighter->vip},
                               {"kills", 0},
                               {"isWin", isWin},
                               {"adSwitch", fighter->gold > 0 ? fighter->adSwitch.value_or(0) : 0}});
    }
    // The rows were built in this same order, so one index serves both the fighter and his own
    // row.
    for (std::size_t index = 0; index < order.size(); ++index) {
        room.host().match().sendGameSettlement(order[index]->rakssid,
                                               toJson(Object{{"players", items}, {"own", items[index]}}), true);
    }
}

void GameMatch::on_close() {
    if (curStage != Stage::MATCH_STAGE_CLOSE) return;
    close_timer = timer.registerTimer(closeDelay, [this] {
        for (const auto& fighter : players.all())
            room.host().match().sendGameover(fighter->rakssid, msgGameOver, GameOverCode::GameOver);
        room.gameServer().closeServer();
        return TimerResult::done();
    });
}

// Winners precede losers whatever they earned: if team 2 lost, a team 1 fighter with 50 stands
// above a team 2 fighter with 300. Money decides within a team, or among all when nobody lost, and
// the higher user id breaks ties.
std::vector<std::shared_ptr<GamePlayer>> GameMatch::sort_Settlement(std::optional<int> deathTeam) const {
    auto order = players.all();
    std::ranges::stable_sort(order, [deathTeam](const auto& a, const auto& b) {
        if (deathTeam && a->dynamicAttr.team != b->dynamicAttr.team) return b->dynamicAttr.team == *deathTeam;
        if (a->totalCurrency != b->totalCurrency) return a->totalCurrency > b->totalCurrency;
        return a->userId.value() > b->userId.value();
    });
    return order;
}

// The live order during play: kills, then snowball level, then respawns left, each higher first.
// The user id makes the order the same on each call.
std::vector<std::shared_ptr<GamePlayer>> GameMatch::sort_players() const {
    auto order = players.all();
    std::ranges::stable_sort(order, [](const auto& a, const auto& b) {
        if (a->kills != b->kills) return a->kills > b->kills;
        if (a->snowball_lv != b->snowball_lv) return a->snowball_lv > b->snowball_lv;
        if (a->respawnCount != b->respawnCount) return a->respawnCount > b->respawnCount;
        return a->userId.value() > b->userId.value();
    });
    return order;
}

void GameMatch::sendRealRankData(const GamePlayer& player) const {
    const std::string json = common::liveRank(sort_players(), player, [](const GamePlayer& fighter) {
        return std::vector<std::string>{toText(fighter.kills), toText(fighter.snowball_lv)};
    });
    room.host().require<host::LiveRankApi>().updateRealTimeRankInfo(player.rakssid, json);
}

bool GameMatch::is_team_all_death(int team) const {
    return std::ranges::all_of(players.where([team](const GamePlayer& p) { return p.dynamicAttr.team == team; }),
                               [](const auto& fighter) { return fighter->turedeath; });
}

// True for an empty room as well, so a reply that arrives after everyone has left still completes
// the settlement.
bool GameMatch::is_all_player_reward_end() const {
    return std::ranges::all_of(players.all(), [](const auto& fighter) { return fighter->is_reward; });
}

} // namespace gamelayer::g1030
