/*
 * Runs one island match from the wait for players to the closing of the server. The constructor
 * reads the tables, prepares the map and starts the clock; from then on the tick moves `curStatus`
 * through waiting, cages, running match and game over. The last three phases count their seconds
 * from a tick stored when they begin. `endMatch` is the one way into the game-over phase, whether
 * at most one team is left or time runs out, and a winner id of 0 stands for no winner. It queues
 * the rewards, and the settlement goes out from their answer.
 */
#include "Game/g1027/server/GameMatch.h"

#include <algorithm>
#include <tuple>

#include "Game/common/match/LiveRank.h"
#include "Game/common/match/SettlementItem.h"
#include "Game/common/phase/Countdown.h"
#include "engine_server/GameServer.h"
#include "engine_server/ReportManager.h"
#include "engine_server/RewardManager.h"
#include "engine_server/documents/DBManager.h"
#include "engine_server/exp/UserExpManager.h"
#include "engine_server/messages/IMessages.h"
#include "engine_server/messages/MsgSender.h"
#include "engine_server/world/EngineWorld.h"
#include "host/server/HostApi.h"
#include "host/server/LiveRankApi.h"
#include "host/server/RespawnShopApi.h"
#include "host/server/RulesApi.h"

namespace gamelayer::g1027 {

using namespace IMessages;

namespace {

/// A settlement's "isWin" for the members of a team still in play when time ran out.
constexpr int isWinAtTimeOut = 2;

/// The island adds no score to a kill or a win: only the counts, the streak messages and the integral points.
constexpr common::ScoreConfig islandScores{
    .KILL_SCORE = 0, .KILL_2_SCORE = 0, .KILL_3_SCORE = 0, .KILL_4_SCORE = 0, .KILL_5_SCORE = 0, .WIN_SCORE = 0};

} // namespace

// `config` is declared before the other members and so is built first: the chests and the terrain
// are handed parts of it here and need it complete.
GameMatch::GameMatch(Room& matchRoom, const Field& configFile)
    : config(GameConfig::read(matchRoom.fileUtil(), configFile)),
      room(matchRoom),
      scoring(room, islandScores),
      chests(room, config.chests),
      terrain(room, config),
      waiting(room, {.startsOnFullRoom = true, .tipSeconds = common::lastSeconds}) {
    registerListeners();
    // Until the clock's first callback sets WaitingPlayer, the status stays Init and a tick would
    // run no phase.
    initMatch();
    room.gameServer().setInitPos(VectorUtil::toVector3i(config.teams.getTeam(1).initPos));
    room.engineWorld().stopWorldTime();
    for (const auto& [id, goods] : config.respawnGoods)
        room.host().require<host::RespawnShopApi>().addRespawnGoodsToShop(goods);
    chests.prepareChest();
    config.shop.prepareShop(room.engineWorld());
    terrain.prepareBlockHardness();
    terrain.generateIslandWall();
    if (config.isKeepInventory) room.host().require<host::RulesApi>().setEntityItemLife(config.entityItemLifeTime * 20);
}

std::string_view GameMatch::phase() const {
    switch (curStatus) {
        case Status::Init: return "Init";
        case Status::WaitingPlayer: return "WaitingPlayer";
        case Status::AssignTeam: return "AssignTeam";
        case Status::Running: return "Running";
        case Status::GameOver: return "GameOver";
    }
    return {};
}

void GameMatch::initMatch() {
    gameTimeTask.start();
}

// A second member of the same team gets the existing entry, as `try_emplace` builds nothing for a
// known id. Map entries do not move when others are added, so the `team` pointer that each player
// keeps stays valid.
GameTeam& GameMatch::joinTeam(const TeamRow& row) {
    return teams.try_emplace(row.id, row).first->second;
}

// The tick.

void GameMatch::onTick(Ticks ticks) {
    curTick = ticks;
    for (const auto& player : players.all()) {
        // Waits for the player's document, so that the panel can show what he owns.
        // `initDataFromDB` clears the flag again when it has applied stored purchases, and the
        // next pass sends a fresh panel.
        if (player->hasSendEnchantmentData || !room.dbManager().isLoadDataFinished(player->userId, PLAYER_DATA))
            continue;
        player->sendEnchantmentData();
        player->hasSendEnchantmentData = true;
    }
    // Each step sees what the one before changed, so a status that ends at once lets the next begin in this tick.
    if (curStatus == Status::WaitingPlayer) ifGameStart();
    if (curStatus == Status::AssignTeam) ifStartAssignTeam();
    if (curStatus == Status::Running) ifGameOver();
    if (curStatus == Status::GameOver) ifCloseServer();
}

void GameMatch::ifGameStart() {
    if (waiting.tick(curTick, config.startPlayers, config.waitingPlayerTime)) gameStart();
}

void GameMatch::gameStart() {
    room.host().match().sendGameStatus(everyone, GameStatus::Running);
    room.host().match().sendStartGame(players.count());
    hasStartGame = true;
    terrain.removeFootBlock();
    for (const auto& player : players.all()) player->addInitItems();
    room.rewardManager().startGame();
    // The cage countdown starts from this tick. With an `assignTeamTime` of 0 it is over at once,
    // and the match runs within the same tick.
    gameAssignTeamTick = curTick;
    curStatus = Status::AssignTeam;
}

void GameMatch::ifStartAssignTeam() {
    // One tick counts as one second: with an `assignTeamTime` of 10 and a start at tick 100, tick
    // 103 leaves 7 seconds.
    const int seconds = config.assignTeamTime - static_cast<int>(curTick - gameAssignTeamTick);
    if (seconds > 0 && seconds <= common::lastSeconds)
        common::countAloud(room, seconds, Messages::assignTeamTimeHint(seconds));
    if (seconds > 0) return;
    gameStartTick = curTick;
    room.msgSender().sendMsg(msgGameStart());
    curStatus = Status::Running;
}

int GameMatch::runningSeconds() const {
    // Ticks count from 1, so a start tick of 0 means that the match has not run yet.
    if (gameStartTick == 0) return 0;
    return static_cast<int>(curTick - gameStartTick);
}

void GameMatch::ifGameOver() {
    const int second = runningSeconds();
    const int secondsLeft = config.gameTime - second;
    expireSchedules();
    terrain.generateSnowBallByTime(second);
    terrain.deleteIslandWall(second);
    ifGameOverByPlayer();
    // The rest of the second runs also when the match has just ended.
    if (second % config.hpRecoverCD == 0) {
        for (const auto& player : players.all()) player->addHealth(config.hpRecover);
    }
    // Whole minutes only: with a `gameTime` of 1200, second 60 leaves 1140 and announces 19
    // minutes, while second 61 announces none.
    if (secondsLeft > 0 && secondsLeft % 60 == 0)
        room.msgSender().sendMsg(msgGameEndTimeHint(secondsLeft / 60, UNIT_MINUTE));
    if (secondsLeft > 0 && secondsLeft <= common::lastSeconds)
        common::countAloud(room, secondsLeft, msgGameEndTimeHint(secondsLeft));
    // `ifGameOverByPlayer` may have ended the match earlier in this same tick; without the flag, a
    // win in the last second would be followed by a second end without a winner.
    if (secondsLeft <= 0 && !hasEndGame) endMatch(0);
}

void GameMatch::ifCloseServer() {
    const int secondsLeft = config.gameOverTime - static_cast<int>(curTick - gameOverTick);
    common::announceCountdown(room, secondsLeft, msgCloseServerTimeHint);
    if (secondsLeft > 0) return;
    // The rank reported here is the one that `sendGameSettlement` stored; it is still 0 if the
    // rewards have not been answered by now.
    for (const auto& player : sortPlayerRank())
        room.reportManager().reportUserData(player->userId, player->kills, player->rank, 1);
    room.gameServer().closeServer();
    for (const auto& player : players.all()) player->overGame();
    gameTimeTask.pureStop();
}

// The end.

int GameMatch::getLifeTeams() const {
    // A team exists only once a player has joined it, so rows of the table that nobody plays for
    // are not counted.
    return static_cast<int>(std::ranges::count_if(teams, [](const auto& entry) { return !entry.second.isDeath(); }));
}

void GameMatch::ifGameOverByPlayer() {
    // Before the start, a single joined team would otherwise win while the others are still
    // arriving.
    if (!hasStartGame || hasEndGame) return;
    if (getLifeTeams() > 1) return;
    const auto standing = std::ranges::find_if(teams, [](const auto& entry) { return !entry.second.isDeath(); });
    if (standing == teams.end()) {
        room.msgSender().sendMsg(msgNoTeamWins());
        return endMatch(0);
    }
    GameTeam& winner = standing->second;
    room.msgSender().sendMsg(msgWinnerInfo(winner.getDisplayName()));
    // `overGame` reads this when the server closes, to choose the farewell message.
    winner.isWin = true;
    for (const auto& player : players.where([&winner](const GamePlayer& member) { return member.team == &winner; })) {
        player->onWin();
        // Set before `endMatch`, because the ranking made there sorts by it first.
        player->winner = 1;
    }
    endMatch(winner.id);
}

void GameMatch::endMatch(int winnerId) {
    // Marked first: what the rewards set off can no longer end the match a second time.
    hasEndGame = true;
    curStatus = Status::GameOver;
    gameOverTick = curTick;
    doReward(winnerId);
}

void GameMatch::doReward(int winnerId) {
    const auto order = sortPlayerRank();
    for (std::size_t index = 0; index < order.size(); ++index) {
        const GamePlayer& player = *order[index];
        room.rewardManager().addRewardQueue(player.userId, static_cast<int>(index) + 1);
        room.userExpManager().addUserExp(player.userId, winnerId != 0 && player.team->id == winnerId, experienceCamps);
    }
    // The settlement waits for this answer and sorts the players anew, so it covers those present
    // at that moment.
    room.rewardManager().getQueueReward([this, winnerId](const Value&) { sendGameSettlement(winnerId); });
}

void GameMatch::sendGameSettlement(int winnerId) {
    const auto order = sortPlayerRank();
    Array items;
    std::vector<std::shared_ptr<common::ArenaPlayer>> ranking;
    for (std::size_t index = 0; index < order.size(); ++index) {
        GamePlayer& player = *order[index];
        player.rank = static_cast<int>(index) + 1;
        Object item = common::settlementItem(player, player.rank, false);
        // With a winner, his team gets 1 and the others 0. Without one, a team that is out gets 0
        // and a team still in play gets 2.
        if (winnerId != 0)
            item["isWin"] = player.team->id == winnerId ? 1 : 0;
        else
            item["isWin"] = player.team->isDeath() ? 0 : isWinAtTimeOut;
        items.push_back(std::move(item));
        ranking.push_back(order[index]);
    }
    common::sendGameSettlement(room, ranking, items, true);
}

std::vector<std::shared_ptr<GamePlayer>> GameMatch::sortPlayerRank() const {
    auto order = players.all();
    // Winners come first, then more kills, then fewer deaths, then the higher user id. Deaths are
    // negated because the order is descending: at equal kills, 1 death gives -1 and ranks above 2
    // deaths with -2. The sort works on a copy, so the room's own list keeps its order.
    std::ranges::stable_sort(order, std::greater{}, [](const auto& player) {
        return std::tuple{player->winner, player->kills, -player->deathTimes, player->userId};
    });
    return order;
}

void GameMatch::sendRealRankData(const GamePlayer& player) const {
    auto order = players.all();
    // Same order as the final ranking but without the winner, who is not known while the match
    // runs.
    std::ranges::stable_sort(order, std::greater{}, [](const auto& ranked) {
        return std::tuple{ranked->kills, -ranked->deathTimes, ranked->userId};
    });
    const auto figures = [](const GamePlayer& ranked) {
        return std::vector<std::string>{toText(ranked.kills), toText(ranked.deathTimes)};
    };
    room.host().require<host::LiveRankApi>().updateRealTimeRankInfo(player.rakssid,
                                                                    common::liveRank(order, player, figures));
}

} // namespace gamelayer::g1027
