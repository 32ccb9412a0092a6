/*
 * Carries a match from setup through hero selection and building to the settlement. Each phase
 * method starts the timer task of its phase, and startMatch relies on the figures that
 * selectRoleMatch had the manager prepare. Ranking runs on two tracks: sortPlayerRank reads
 * standings that doGameOver freezes, while SortPlayersRank reads the live plots for the rank
 * panel. Rewards, settlement and the closing reports use the frozen track, so building after the
 * end does not change them.
 */
#include "Game/g1025/server/GameMatch.h"

#include <algorithm>
#include <tuple>

#include "Game/common/match/LiveRank.h"
#include "Game/common/match/SettlementItem.h"
#include "Game/g1025/server/GameDomain.h"
#include "engine_base/timer/LuaTimer.h"
#include "engine_server/GameServer.h"
#include "engine_server/ReportManager.h"
#include "engine_server/RewardManager.h"
#include "engine_server/exp/UserExpManager.h"
#include "engine_server/messages/IMessages.h"
#include "engine_server/messages/MsgSender.h"
#include "engine_server/world/EngineWorld.h"
#include "host/server/HostApi.h"
#include "host/server/LiveRankApi.h"
#include "host/server/MatchApi.h"
#include "host/server/RulesApi.h"
#include "host/server/SortedSetApi.h"

namespace gamelayer::g1025 {
namespace {

constexpr host::GameStatus statusPlaying{1};
/// The players go into the game so long after the building phase began.
constexpr Millis moveDelay = 1000ms;
constexpr int selectHintSeconds = 5;

} // namespace

GameMatch::GameMatch(Room& matchRoom, const Field& configFile) : room(matchRoom) {
    room.host().require<host::SortedSetApi>().startRedisDBService();
    auto& rules = room.host().require<host::RulesApi>();
    rules.setMaxInventorySize(9);
    rules.setBreakBlockSoon(false);
    // The callback fills explains from config.explains, so it can only do its work once that part
    // of the configuration is loaded. The ranks, the shop and the start position below also read
    // config and have to stay after this call.
    config.init(room, configFile, [this] { explains.init(config.explains); });
    rank.initConfig(config.ranks);
    registerListeners();
    config.shop.prepareShop(room.engineWorld());
    rank.init();
    waitingPlayerTask.start();
    rank.request_rank();
    merchants.prepareMerchant();
    room.engineWorld().stopWorldTime();
    room.gameServer().setInitPos(config.initPos);
}

GameMatch::~GameMatch() = default;

UnixTime GameMatch::now() const {
    return room.clock().now();
}

void GameMatch::prepareMatch() {
    room.host().match().sendGameStatus(everyone, statusPlaying);
    gamePrepareTask.start();
    room.msgSender().sendMsg(Messages::msgselectRoleStartTimeHint(config.prepareTime));
}

void GameMatch::selectRoleMatch() {
    for (const auto& player : players.all()) player->teleSelectRolePos();
    gameRoleTask.start();
    // The figures are made here, at the start of selection, so there is nothing to pick from
    // before this call.
    manager.prepare();
    for (const auto& player : players.all())
        room.msgSender().sendCenterTipsToTarget(player->rakssid, selectHintSeconds, Messages::hintPlayerSelectOcc());
    explains.onRemovePerperaNpc();
    room.msgSender().sendMsg(IMessages::msgGameStartTimeHint(config.selectRoleTime));
}

void GameMatch::startMatch() {
    room.host().match().sendGameStatus(everyone, statusPlaying);
    room.rewardManager().startGame();
    // Has to run before the delayed move: it gives the remaining players their heroes and places
    // the plots, and teleGamePos sends each player to his plot.
    manager.start();
    room.msgSender().sendMsg(IMessages::msgGameStart());
    room.luaTimer().schedule(
        [this] {
            // The player list is read when the timer fires, so somebody who left within the delay
            // is not moved and adds nothing to the public stocks.
            for (const auto& player : players.all()) {
                potions.onRemovePotionEffect(*player);
                player->teleGamePos();
                // Each player's bonus raises the stocks that all share, so the total is the sum
                // over everyone moved.
                addPublicResources(*player);
                sendRealRankData(*player);
                player->restoreActor();
            }
        },
        moveDelay);
    gameTimeTask.start();
    for (const auto& player : players.all()) player->hidePrivilege();
}

void GameMatch::onTick(Ticks ticks) {
    manager.onTick(ticks);
    skills.onTick();
    for (const auto& player : players.all()) player->onTick(ticks);
}

void GameMatch::doGameOver() {
    // A second call after the end stops here, so standings, places and rewards are not made twice.
    if (isGameOver()) return;
    gamePrepareTask.pureStop();
    gameTimeTask.pureStop();
    // From here on the rankings keep to the plots as they stood: building goes on, but ranks and rewards nobody.
    std::map<const GamePlayer*, Standing> standings;
    for (const auto& player : players.all()) standings.emplace(player.get(), standingOf(*player));
    // Must be set before the sort below, which then reads these values instead of the live plots.
    finalStandings = std::move(standings);
    const auto ranking = sortPlayerRank();
    int place = 0;
    for (const auto& player : ranking) finalPlaces.emplace(player->userId, ++place);
    // Without players no reward is requested, and as the settlement is sent from the reward
    // callback, none goes out either. The closing phase starts all the same.
    if (!ranking.empty()) doReward(ranking);
    gameOverTask.start();
}

void GameMatch::cleanPlayer() {
    int place = 0;
    // The order still comes from the frozen standings. The reports are made before the server is
    // told to close.
    for (const auto& player : sortPlayerRank())
        room.reportManager().reportUserData(player->userId, player->kills, ++place, 1);
    room.gameServer().closeServer();
    for (const auto& player : players.all()) player->overGame(false);
}

void GameMatch::onPlayerQuit(GamePlayer& player) {
    // Leaving the field comes first, giving back plot, guards and stock bonus; the report of kills
    // and rank follows.
    player.OnLoginOut();
    player.onQuit();
}

GameMatch::Standing GameMatch::standingOf(const GamePlayer& player) const {
    if (finalStandings) {
        const auto found = finalStandings->find(&player);
        // A player who is missing from the frozen map falls through to his live plot, and one
        // without a plot counts as progress 0 at time 0.
        if (found != finalStandings->end()) return found->second;
    }
    if (!player.domain) return {};
    return {player.domain->getBuildProgress(), player.domain->getBuildTime()};
}

double GameMatch::progressOf(const GamePlayer& player) const {
    return standingOf(player).progress;
}

std::vector<std::shared_ptr<GamePlayer>> GameMatch::sortPlayerRank() const {
    auto ranking = players.all();
    std::ranges::stable_sort(ranking, [this](const auto& one, const auto& other) {
        const Standing a = standingOf(*one);
        const Standing b = standingOf(*other);
        // The user ids are swapped between the two sides so that the higher one wins a full tie:
        // for ids 9 and 7 the test compares 7 < 9 and puts 9 first.
        return std::tuple{-a.progress, a.buildTime, other->userId} < std::tuple{-b.progress, b.buildTime, one->userId};
    });
    return ranking;
}

// Same order as sortPlayerRank, but taken from the live plots even after the match has ended.
std::vector<std::shared_ptr<GamePlayer>> GameMatch::SortPlayersRank() const {
    auto ranking = players.all();
    std::ranges::stable_sort(ranking, [](const auto& one, const auto& other) {
        const auto key = [](const GamePlayer& player) {
            return std::tuple{-player.getBuildProgress(), player.getBuildTime()};
        };
        if (key(*one) != key(*other)) return key(*one) < key(*other);
        return one->userId > other->userId;
    });
    return ranking;
}

int GameMatch::getPlayerRank(const GamePlayer& player) const {
    // Recorded places win over a fresh sort, so a place does not shift when other players leave
    // during the close.
    if (const auto found = finalPlaces.find(player.userId); found != finalPlaces.end()) return found->second;
    return server::RankManager::getPlayerRank(sortPlayerRank(), player);
}

void GameMatch::sendRealRankData(const GamePlayer& player) const {
    const auto order = SortPlayersRank();
    const auto figures = [](const GamePlayer& one) {
        return std::vector<std::string>{one.getPlayerMoney(), one.getResourcesMoney()};
    };
    Array ranks;
    for (std::size_t index = 0; index < order.size(); ++index)
        ranks.push_back(
            common::liveRankRow(static_cast<int>(index) + 1, order[index]->getDisplayName(), figures(*order[index])));
    const Object rankPanel{{"ranks", std::move(ranks)},
                           {"own", common::liveRankRow(server::RankManager::getPlayerRank(order, player),
                                                       player.getDisplayName(), figures(player))}};
    room.host().require<host::LiveRankApi>().updateRealTimeRankInfo(player.rakssid, toJson(rankPanel));
}

void GameMatch::addPublicResources(GamePlayer& player) {
    StoredData& data = player.data;
    manager.addPublicResources(data.addResource, data.addsaveMax);
    // What was really added is summed up apart from the bonus itself, which may change later. With
    // a bonus of 5 added once and then raised to 8, leaving takes off 5.
    data.addedResource += data.addResource;
    data.addedSaveMax += data.addsaveMax;
}

void GameMatch::subPublicResources(GamePlayer& player) {
    // Only what the move into the game added for him, whenever that was.
    StoredData& data = player.data;
    // The exchange zeroes the record while reading it, so a second call subtracts 0, as does a
    // call for a player who was never moved into the game.
    manager.subPublicResources(std::exchange(data.addedResource, 0), std::exchange(data.addedSaveMax, 0));
}

void GameMatch::doReward(const std::vector<std::shared_ptr<GamePlayer>>& ranking) {
    int place = 0;
    for (const auto& player : ranking) room.rewardManager().addRewardQueue(player->userId, ++place);
    // All places are queued before the request. The settlement waits for the answer, whose value
    // is not used.
    room.rewardManager().getQueueReward([this](const Value&) { sendGameSettlement(getWinnerPlayer()); });
}

Rakssid GameMatch::getWinnerPlayer() {
    const auto ranking = sortPlayerRank();
    if (ranking.empty()) return {};
    // Picking the winner also books every player's score in the rankings. Those are increments, so
    // another call would count the match twice.
    for (const auto& player : players.all()) player->modify_rank_score();
    return ranking.front()->rakssid;
}

void GameMatch::sendGameSettlement(Rakssid winner) {
    const auto ranking = sortPlayerRank();
    Array items;
    // The place is the number of items so far plus one, so the first player gets 1. The test
    // against an empty Rakssid keeps anyone from matching when there is no winner.
    for (const auto& player : ranking)
        items.push_back(common::settlementItem(*player, static_cast<int>(items.size()) + 1,
                                               winner != Rakssid{} && player->rakssid == winner, true));
    common::sendGameSettlement(room, {ranking.begin(), ranking.end()}, items, true);
    for (const auto& player : ranking)
        room.userExpManager().addUserExp(player->userId, winner != Rakssid{} && player->rakssid == winner);
}

} // namespace gamelayer::g1025
