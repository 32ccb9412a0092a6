/*
 * Runs a team match as a state machine stepped by a repeating task: waiting, dealing teams, play,
 * a pause after a win, and a closing countdown. From dealing on, a phase counts its remaining
 * seconds from the tick stored when it was entered, so that tick must be set along with the
 * status. Play ends either when time runs out, which goes straight to the rewards without a
 * winner, or when a team is marked as winning, which goes through the pause first. Both ways share
 * one ending that ranks, rewards and saves the players.
 */
#include "Game/g1024/server/GameMatch.h"

#include <algorithm>
#include <tuple>

#include "Game/common/match/SettlementItem.h"
#include "Game/common/phase/Countdown.h"
#include "Game/common/team/TeamColors.h"
#include "engine_server/GameServer.h"
#include "engine_server/ReportManager.h"
#include "engine_server/RewardManager.h"
#include "engine_server/exp/UserExpManager.h"
#include "engine_server/messages/IMessages.h"
#include "engine_server/messages/MsgSender.h"
#include "engine_server/world/EngineWorld.h"
#include "host/server/HostApi.h"
#include "host/server/MatchApi.h"
#include "host/server/SortedSetApi.h"
#include "host/server/TeamPanelApi.h"

namespace gamelayer::g1024 {

using namespace IMessages;

namespace {

constexpr host::GameStatus statusPlaying{1};
/// So long stays the tip that greets the start of play.
constexpr int startTipSeconds = 10;

} // namespace

GameTeam::GameTeam(const TeamRow& row)
    : common::GameTeam({row.id, row.name, std::string{common::teamColor(row.id)}}),
      initPos(row.initPos),
      yaw(row.yaw),
      exchangePos(row.exchangePos),
      maxResource(row.maxResource) {}

// The sum is cut back to the cap: with 98 gathered and a cap of 100, adding 5 leaves 100. This
// lets isFullResource compare against the cap directly.
void GameTeam::addResource(double amount) {
    if (amount == 0) return;
    resource += amount;
    if (resource >= maxResource) resource = maxResource;
}

// A merchant starts at level 0, so unless its record lists a group for 0 it shows the group of
// level 1. The result is empty only when the record has neither its level nor level 1.
std::optional<int> GameMerchant::getCurGoods() const {
    if (const auto found = record.goods.find(level); found != record.goods.end()) return found->second;
    if (const auto first = record.goods.find(1); first != record.goods.end()) return first->second;
    return std::nullopt;
}

// Members are built in the order the class declares them, not the order written here. rankNpcs
// must stay declared ahead of config, because GameConfig::read is handed a reference to it.
GameMatch::GameMatch(Room& matchRoom, const Field& configFile)
    : room(matchRoom),
      // Victories and deliveries are shown for the week and for all time; a board stays empty until it has entries.
      rankNpcs(room, {.second = common::SecondBoard::AllTime,
                      .clearOnRefresh = false,
                      .askOwnOnEverySecondList = false,
                      .dropZeroScores = true,
                      .skipEmptyList = true}),
      config(GameConfig::read(room, configFile, rankNpcs)),
      gameTimeTask(
          room, [this] { curStatus = Status::WaitingPlayer; }, [this](Ticks ticks) { onTick(ticks); }) {
    registerListeners();
    rankNpcs.listen();
    initMatch();
    room.engineWorld().stopWorldTime();
    config.shop.prepareShop(room.engineWorld());
    prepareBlock();
    prepareMine();
    prepareTool();
    prepareNpc();
    prepareMerchant();
    prepareUpgradeMerchants();
    room.host().require<host::SortedSetApi>().startRedisDBService();
    rankNpcs.setZExpireat();
    rankNpcs.updateRank();
    room.gameServer().setInitPos(config.initPos);
}

void GameMatch::initMatch() {
    gameTimeTask.start();
}

std::string_view GameMatch::phase() const {
    switch (curStatus) {
        case Status::Init: return "Init";
        case Status::WaitingPlayer: return "WaitingPlayer";
        case Status::AssignTeam: return "AssignTeam";
        case Status::Running: return "Running";
        case Status::Calculate: return "Calculate";
        case Status::GameOver: return "GameOver";
    }
    // Reached only by a value outside the cases above; without it the function could run off its
    // end.
    return "";
}

void GameMatch::onTick(Ticks ticks) {
    // Stored before any phase runs, because the phases take their start ticks and remaining time
    // from it, as does ifGameOverByPlayer, which onTick does not call.
    curTick = ticks;
    // Each test sees what the one before changed, so a status that ends at once lets the next one begin in the same
    // second.
    if (curStatus == Status::WaitingPlayer) ifWaitingPlayer();
    if (curStatus == Status::AssignTeam) ifAssignTeam();
    if (curStatus == Status::Running) ifRunning();
    if (curStatus == Status::Calculate) ifCalculate();
    if (curStatus == Status::GameOver) ifGameOver();
}

// Waiting and dealing.

void GameMatch::ifWaitingPlayer() {
    if (waiting.tick(curTick, config.startPlayers, config.waitingPlayerTime)) gameStart();
}

void GameMatch::gameStart() {
    room.host().match().sendGameStatus(everyone, statusPlaying);
    room.host().match().sendStartGame(players.count());
    hasStartGame = true;
    room.rewardManager().startGame();
    gameAssignTeamTick = curTick;
    curStatus = Status::AssignTeam;
}

void GameMatch::ifAssignTeam() {
    // With an assignTeamTime of 0 this is already 0 in the tick that gameStart ran, so the teams
    // are dealt at once and no countdown is shown.
    const int seconds = config.assignTeamTime - static_cast<int>(curTick - gameAssignTeamTick);
    if (seconds > 0 && seconds <= common::lastSeconds)
        common::countAloud(room, seconds, Messages::assignTeamTimeHint(seconds));
    if (seconds <= 0) assignTeam();
}

void GameMatch::assignTeam() {
    int counter = 1;
    for (const auto& player : players.all()) {
        // Deals round robin with team numbers from 1. With four teams, counters 1 to 5 give teams
        // 1, 2, 3, 4 and 1; the remainder 0 stands for the last team.
        const int index = counter % teamCount == 0 ? teamCount : counter % teamCount;
        player->clearInv();
        // The dealing starts everybody again from the first tool.
        player->toolLevel = 0;
        player->giveTool();
        // Must come before the teleport, which reads the spawn through player->team.
        player->initTeam(index);
        player->teleportPosWithYaw(VectorUtil::toVector3(player->team->initPos), player->team->yaw);
        player->setShowName(player->buildShowName());
        ++counter;
    }
    updateTeamResource();
    generation();
    prepareTeamStatue();
    gameStartTick = curTick;
    room.msgSender().sendMsg(msgGameStart());
    room.msgSender().sendBottomTips(startTipSeconds, Messages::gameStart());
    curStatus = Status::Running;
}

// Teams are stored under the row's id, not the index asked for. An index without a row gets team
// 1's row from the config and therefore shares team 1's object instead of making a second one.
GameTeam& GameMatch::getTeam(int index) {
    const TeamRow& row = config.getTeam(index);
    auto& team = teams[row.id];
    if (!team) team = std::make_unique<GameTeam>(row);
    return *team;
}

void GameMatch::updateTeamResource() const {
    Array list;
    for (const auto& [id, team] : teams)
        list.push_back(Object{{"teamId", id}, {"value", team->resource}, {"maxValue", team->maxResource}});
    room.host().require<host::TeamPanelApi>().updateTeamResources(toJson(list));
}

// Play.

void GameMatch::ifRunning() {
    // Looked up again on every tick, so a player who becomes ready late is still announced. One
    // without a team is skipped before the flag is set and gets tried again on the next tick.
    for (const auto& player :
         players.where([](const GamePlayer& one) { return one.isReady && !one.hasSendTeamInfo; })) {
        if (!player->team) continue;
        player->hasSendTeamInfo = true;
        room.host().match().changePlayerTeam(everyone, player->userId, player->team->id);
    }
    const int seconds = config.gameTime - static_cast<int>(curTick - gameStartTick);
    // With a gameTime of 1200 the first tick of play announces 20 minutes, then 19 when 1140
    // seconds are left.
    if (seconds > 0 && seconds % 60 == 0) room.msgSender().sendMsg(msgGameEndTimeHint(seconds / 60, UNIT_MINUTE));
    if (seconds > 0 && seconds <= common::lastSeconds) common::countAloud(room, seconds, msgGameEndTimeHint(seconds));
    if (seconds <= 0) {
        // Time is up without a winner.
        winner = 0;
        // endMatch sets GameOver itself, so the pause of Calculate is skipped, and no items drop
        // in this last tick.
        return endMatch();
    }
    for (const ResourceRow& drop : config.resource) {
        // Counts the task's ticks, not those since play began: with a time of 30 and play starting
        // at tick 70, the first drop comes at tick 90.
        if (curTick % drop.time == 0)
            room.engineWorld().addEntityItem(drop.itemId, drop.num, 0, drop.life, drop.position);
    }
}

// Looks for a winning team through its players, so nothing changes when no current player belongs
// to one. Otherwise its members get onWin and the Calculate pause begins.
void GameMatch::ifGameOverByPlayer() {
    const GameTeam* won = nullptr;
    for (const auto& player : players.all()) {
        if (!player->team || !player->team->isWin || isReward) continue;
        player->onWin();
        won = player->team;
    }
    if (!won) return;
    winner = won->id;
    room.msgSender().sendMsg(msgWinnerInfo(won->getDisplayName()));
    curStatus = Status::Calculate;
    gameCalculateTick = curTick;
}

void GameMatch::ifCalculate() {
    const int seconds = config.gameCalculateTime - static_cast<int>(curTick - gameCalculateTick);
    if (seconds > 0 && seconds <= common::lastSeconds) common::countAloud(room, seconds, msgGameEndTimeHint(seconds));
    if (seconds <= 0) endMatch();
}

// The end.

std::vector<std::shared_ptr<GamePlayer>> GameMatch::sortPlayerRank() const {
    auto ranking = players.all();
    // Compares score and then user id, both descending: user 3 with 12 points comes before users 9
    // and 7 with 10 each, in that order.
    std::ranges::stable_sort(ranking, std::greater{}, [](const auto& player) {
        return std::tuple{player->score, player->userId};
    });
    return ranking;
}

void GameMatch::endMatch() {
    isReward = true;
    int position = 0;
    for (const auto& player : sortPlayerRank()) {
        room.rewardManager().addRewardQueue(player->userId, ++position);
        // The test for 0 keeps a match that ran out of time from counting anyone as a winner.
        const bool won = player->team && player->team->id == winner && winner != 0;
        room.userExpManager().addUserExp(player->userId, won, teamCount);
    }
    // The settlement is sent from the callback of the reward query, and sorts the players anew at
    // that moment.
    room.rewardManager().getQueueReward([this](const Value&) { sendGameSettlement(); });
    for (const auto& player : players.all()) savePlayerRank(*player);
    curStatus = Status::GameOver;
    gameOverTick = curTick;
}

void GameMatch::savePlayerRank(const GamePlayer& player) const {
    for (const auto& npc : rankNpcs.npcs()) {
        // Any board whose key is not "victory" receives knightCount, so a further board would need
        // its own case here.
        const int amount = npc->key() == "victory" ? player.victoryCount : player.knightCount;
        npc->incrementWeek(player.userId, amount);
        npc->incrementDay(player.userId, amount);
    }
}

void GameMatch::sendGameSettlement() {
    const auto ranking = sortPlayerRank();
    std::optional<std::string> jewelKnight;
    for (const auto& player : ranking) {
        // Keeps the first match in ranking order, so the best placed player with a knightCount
        // above 0 is named in everybody's item. When there is none, the field is left out.
        if (player->knightCount > 0 && !jewelKnight) jewelKnight = player->name;
    }
    Array items;
    for (const auto& player : ranking) {
        // Set before the item is built from it; items grows by one per player, so the first gets
        // rank 1.
        player->rank = static_cast<int>(items.size()) + 1;
        const bool isWin = winner != 0 && player->team && player->team->id == winner;
        Object item = common::settlementItem(*player, player->rank, isWin);
        if (jewelKnight) item["jewelKnight"] = *jewelKnight;
        items.push_back(std::move(item));
    }
    common::sendGameSettlement(room, {ranking.begin(), ranking.end()}, items, true);
}

void GameMatch::ifGameOver() {
    const int seconds = config.gameOverTime - static_cast<int>(curTick - gameOverTick);
    common::announceCountdown(room, seconds, msgCloseServerTimeHint);
    if (seconds <= 0) closeMatch();
}

void GameMatch::closeMatch() {
    const auto ranking = sortPlayerRank();
    int position = 0;
    for (const auto& player : ranking)
        room.reportManager().reportUserData(player->userId, player->kills, ++position, 1);
    room.gameServer().closeServer();
    for (const auto& player : players.all()) player->overGame();
    // Ends the ticking; otherwise each later tick would again find no seconds left and repeat the
    // reports and the closing.
    gameTimeTask.pureStop();
}

} // namespace gamelayer::g1024
