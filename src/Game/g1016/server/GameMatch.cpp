/*
 * Runs one match, from the waiting room through the flight and the shrinking zone to the rewards
 * and the closing of the server. A tick each second drives the status forward, while aircraft
 * moves, deaths and quits arrive from outside and change the same state. Deaths, quits and the
 * time limit all lead to ifGameOverByPlayer, which settles the result once and starts the rewards;
 * their answer then triggers the settlement. The times of the phases are differences between the
 * current tick and the tick noted when the phase began.
 */
#include "Game/g1016/server/GameMatch.h"

#include <algorithm>
#include <tuple>

#include "Game/common/match/SettlementItem.h"
#include "Game/common/phase/Countdown.h"
#include "engine_base/define/BlockID.h"
#include "engine_base/define/PotionItemID.h"
#include "engine_server/GameServer.h"
#include "engine_server/ReportManager.h"
#include "engine_server/RewardManager.h"
#include "engine_server/exp/UserExpManager.h"
#include "engine_server/inventory/InventoryUtil.h"
#include "engine_server/messages/IMessages.h"
#include "engine_server/messages/MsgSender.h"
#include "engine_server/player/PlayerManager.h"
#include "engine_server/world/EngineWorld.h"
#include "host/server/AircraftApi.h"
#include "host/server/GunApi.h"
#include "host/server/HostApi.h"
#include "host/server/RulesApi.h"

namespace gamelayer::g1016 {

using namespace IMessages;

namespace {

/// The host hears of the start so many seconds ahead.
constexpr int prestartSeconds = 5;
/// The countdown to the start shows its last so many seconds.
constexpr int startTipSeconds = 60;
/// While too few are there, they hear so every so many seconds.
constexpr Ticks waitMessageEvery = 30;
// Living players get their life tick this often, in seconds.
constexpr Ticks lifePointEvery = 10;

} // namespace

// The chests keep a reference to config, so config must be built before them and outlive them. The
// order in which the members are declared decides that, not the order of this list.
GameMatch::GameMatch(Room& matchRoom, const Field& configFile)
    : config(GameConfig::read(matchRoom, configFile)),
      players(matchRoom.playerManager()),
      room(matchRoom),
      aircraft(matchRoom.host().require<host::AircraftApi>()),
      chests(matchRoom, config),
      zone(matchRoom, config, chests) {
    registerListeners();
    gameTimeTask.start();
    config.weapon.prepareWeapon(room.host().require<host::GunApi>());
    room.engineWorld().stopWorldTime();
    auto& rules = room.host().require<host::RulesApi>();
    rules.setMedicineHealAmount(PotionItemID::POTION_MEDICINE_PACK, config.medicinePack);
    rules.setMedicineHealAmount(PotionItemID::POTION_MEDICINE_POTION, config.medicinePotion);
    room.gameServer().setInitPos(config.initPos);
}

void GameMatch::onLoad(Room& room) {
    auto& rules = room.host().require<host::RulesApi>();
    rules.setAttackCoefficientX(0.03);
    rules.setShowGunEffectWithSingle(true);
    rules.setSceneSwitch(1, 0, true, false, false);
}

std::string_view GameMatch::phase() const {
    switch (curStatus) {
        case Status::Init: return "Init";
        case Status::WaitingPlayer: return "WaitingPlayer";
        case Status::Running: return "Running";
        case Status::GameOver: return "GameOver";
    }
    // Reached only by a value outside the enumeration.
    return {};
}

void GameMatch::onTick(Ticks ticks) {
    // Set before the tests, which all measure from it. A death or quit between two ticks is dated
    // with the latest tick.
    curTick = ticks;
    // Each test sees what the one before changed: the second of the start already runs, and the second of the
    // decision already closes.
    if (curStatus == Status::WaitingPlayer) ifGameStart();
    if (curStatus == Status::Running) ifGameOver();
    if (curStatus == Status::GameOver) ifCloseServer();
}

void GameMatch::ifGameStart() {
    PlayerManager& registry = room.playerManager();
    if (!registry.isPlayerEnough(config.startPlayers)) {
        if (curTick % waitMessageEvery == 0) {
            room.msgSender().sendMsg(msgWaitPlayer());
            room.msgSender().sendMsg(msgGamePlayerNum(registry.getPlayerCount(), config.startPlayers));
        }
        // Whoever leaves during the countdown starts it afresh.
        isFirstReady = true;
        // The host was already told of a start, so it must be told that the start is off. The flag
        // keeps this to one message for each broken countdown.
        if (prestarted) {
            prestarted = false;
            room.host().match().sendResetGame(registry.getPlayerCount());
        }
        return;
    }
    // The first second with enough players is the zero point of the countdown.
    if (isFirstReady) {
        room.msgSender().sendMsg(msgCanStartGame());
        gameWaitTick = curTick;
        isFirstReady = false;
    }
    const Ticks waited = curTick - gameWaitTick;
    // With a waiting time of 30, the hints run from 30 in the first second down to 1, the next
    // second shows none, and the match starts when 31 seconds have passed. A full room starts at
    // once.
    if (waited > config.waitingPlayerTime || registry.isPlayerFull()) return gameStart();
    const int seconds = config.waitingPlayerTime - static_cast<int>(waited);
    // Tested for equality, so one countdown gives the notice once, at 25 waited seconds of 30. A
    // shorter waiting time or a room that fills up earlier skips it.
    if (seconds == prestartSeconds) {
        prestarted = true;
        room.host().match().sendStartGame(registry.getPlayerCount());
    }
    if (seconds >= 1 && seconds <= startTipSeconds) common::countAloud(room, seconds, msgGameStartTimeHint(seconds));
}

void GameMatch::gameStart() {
    // From here on logins are refused, and deaths and quits can decide the match.
    hasStartGame = true;
    room.rewardManager().startGame();
    onAirPlane();
    gameStartTick = curTick;
    room.host().match().sendGameStatus(everyone, GameStatus::Running);
    room.host().match().sendStartGame(players.count());
    // onTick tests for Running right after this returns, so the first running second falls in the
    // same tick, with 0 seconds elapsed.
    curStatus = Status::Running;
}

void GameMatch::onAirPlane() {
    const AirplaneConfig& flight = config.airplane;
    const Vector3 start = flight.randomStartPoint(room.random());
    const Vector3 centre = flight.randomCenterPoint(room.random());
    const Vector3 end = flight.getEndPoint(start, centre);
    aircraft.addAircraft(start, 0);
    // Speed 1 is sure to exist, since AirplaneConfig::read refuses a file without it.
    aircraft.tryAllPlayerTakeAircraft(start, end, flight.speeds.at(1));
    const int living = getLifePlayer();
    for (const auto& player : players.all()) {
        player->setShowName(" ");
        player->resetFood();
        room.host().match().updateMemberLeftAndKill(player->rakssid, living, player->kills);
    }
    aircraft.setFallingSpeed(config.horizontalSpeed, config.verticalSpeed);
}

void GameMatch::onAircraftMove(const Vector3& pos) {
    if (isAllLanding) return;
    // Two changes matter: the first position inside the landing box lets the players leave, and
    // the first one outside after that puts off whoever is still on board. For positions outside,
    // inside, inside, outside, only the second and the fourth do anything. Once all are off, later
    // moves are ignored.
    const bool isOver = config.airplane.inLandingArea(pos);
    if (!isCanLanding && isOver) {
        isCanLanding = true;
        aircraft.sendChangeAircraftUI(everyone, true);
    } else if (isCanLanding && !isOver) {
        aircraft.tryAllPlayerOffAircraft();
        isAllLanding = true;
    }
}

void GameMatch::ifGameOver() {
    const Ticks elapsed = curTick - gameStartTick;
    // The chests and vehicles are put out in the first running second; the flag makes later calls
    // do nothing.
    prepareItems();
    zone.prepareArea(curTick, elapsed);
    zone.poisonAttack();
    // A poison death may have decided the match: the running second ends there.
    if (curStatus != Status::Running) return;
    // Counted after the poison, so a player whom it kills this second does not get the second. The
    // lifetime is the first key of the ranking.
    for (const auto& player : players.where(&GamePlayer::isLife)) ++player->lifeTime;
    // Goes by the overall tick, not by the match's own time: a match that starts at tick 73 has
    // its first life tick at 80, after 7 seconds.
    if (curTick % lifePointEvery == 0) {
        for (const auto& player : players.where(&GamePlayer::isLife)) player->onLifeTick(elapsed);
    }
    if (elapsed < config.gameTime) return;
    // Must be set before the call below, which otherwise would leave a match with several
    // survivors undecided. That branch does not change the status itself, so it is done here.
    isEndGame = true;
    ifGameOverByPlayer();
    curStatus = Status::GameOver;
    gameOverTick = curTick;
}

void GameMatch::prepareItems() {
    if (isPrepareItems) return;
    isPrepareItems = true;
    chests.prepareChest();
    config.vehicle.prepareVehicle(room.engineWorld());
}

void GameMatch::ifGameOverByPlayer() {
    // A decided match stays decided.
    if (isReward) return;
    // Nobody may be left when the last players die together or leave. Then the winner stays null
    // and the rewards go out without one.
    if (getLifePlayer() <= 1) {
        isReward = true;
        gameOverTick = curTick;
        curStatus = Status::GameOver;
        std::shared_ptr<GamePlayer> winner;
        for (const auto& player : players.where(&GamePlayer::isLife)) {
            // Comes before doReward, so that whatever the win changes in the player already counts
            // in the ranking.
            player->onWin();
            winner = player;
        }
        room.msgSender().sendMsg(msgWinnerInfo(winner ? winner->name : ""));
        doReward(winner ? std::optional{winner->rakssid} : std::nullopt);
    } else if (isEndGame) {
        isReward = true;
        room.msgSender().sendMsg(msgNoWinner(TYPE_PLAYER));
        doReward(std::nullopt);
    }
}

std::vector<std::shared_ptr<GamePlayer>> GameMatch::sortPlayerRank() const {
    auto ranking = players.all();
    // Sorts from high to low by the first key that differs: of two players with 300 seconds each,
    // the one with score 60 stands before the one with 40. The user id comes last and settles full
    // ties, so repeated sorts of the same values agree.
    std::ranges::stable_sort(ranking, std::greater{}, [](const auto& player) {
        return std::tuple{player->lifeTime, player->score, player->gold, player->userId};
    });
    return ranking;
}

int GameMatch::getPlayerRank(const GamePlayer& player) const {
    const auto ranking = sortPlayerRank();
    // Ranks count from 1. A player who is not in the list gets one more than its length, such as 5
    // among four.
    return static_cast<int>(std::ranges::find(ranking, player.userId, &GamePlayer::userId) - ranking.begin()) + 1;
}

void GameMatch::doReward(std::optional<Rakssid> winner) {
    int rank = 0;
    for (const auto& player : sortPlayerRank()) {
        room.rewardManager().addRewardQueue(player->userId, ++rank);
        // An empty winner equals no player's id, so without a winner everybody is entered as not
        // having won.
        room.userExpManager().addUserExp(player->userId, player->rakssid == winner);
    }
    // The callback holds the bare this pointer, so the match must still exist when the answer
    // comes. The winner is copied into it.
    room.rewardManager().getQueueReward([this, winner](const Value&) { sendGameSettlement(winner); });
}

void GameMatch::sendGameSettlement(std::optional<Rakssid> winner) {
    const auto ranking = sortPlayerRank();
    Array items;
    for (const auto& player : ranking) {
        // The size before the insertion gives the rank, so the first player gets 1. The players
        // and their items must stay in the same order, as both are handed on together.
        player->rank = static_cast<int>(items.size()) + 1;
        items.push_back(common::settlementItem(*player, player->rank, player->rakssid == winner));
    }
    common::sendGameSettlement(room, {ranking.begin(), ranking.end()}, items, true);
}

void GameMatch::ifCloseServer() {
    // With a closing time of 30 and a decision at tick 500, the countdown shows 30 in that tick
    // and reaches 0 at tick 530. Then the players are sent off and the timer stops, so this does
    // not run again.
    const int seconds = config.gameOverTime - static_cast<int>(curTick - gameOverTick);
    common::announceCountdown(room, seconds, msgCloseServerTimeHint);
    if (seconds > 0) return;
    cleanPlayer();
    gameTimeTask.pureStop();
}

void GameMatch::cleanPlayer() {
    // The report needs the full list of players, so it comes before they are sent off.
    doReport();
    const auto remaining = players.all();
    // Chosen by how many players are still there, not by who won.
    const host::MessageId farewell = remaining.size() == 1 ? msgGameOverWin : msgGameOver;
    for (const auto& player : remaining) player->overGame(farewell);
}

void GameMatch::doReport() {
    int rank = 0;
    for (const auto& player : sortPlayerRank())
        room.reportManager().reportUserData(player->userId, player->kills, ++rank, 1);
    room.gameServer().closeServer();
}

void GameMatch::updateMemberLeftAndKill() const {
    const int living = getLifePlayer();
    for (const auto& player : players.all())
        room.host().match().updateMemberLeftAndKill(player->rakssid, living, player->kills);
}

LoginAnswer GameMatch::onPlayerLogin(const host::ClientPeerPtr& peer) {
    if (hasStartGame) return {.code = GameOverCode::GameStarted};
    // The living count is sent from afterAdd, because the new player is not yet among the players
    // while this answer is being made.
    return {.player = makePlayer<GamePlayer>(room, peer, *this), .status = GameStatus::Running, .afterAdd = [this] {
                updateMemberLeftAndKill();
            }};
}

void GameMatch::onPlayerReady(GamePlayer& player) {
    room.msgSender().sendMsgToTarget(player.rakssid, msgWelcomePlayer(Messages::gamename()));
}

bool GameMatch::onPlayerDied(GamePlayer* dead, GamePlayer* killer) {
    // A later death of his connection, with a body that the host gave him back, leaves no further chest or kill.
    if (dead && dead->isLife) {
        // The inventory must be read before clearInv empties it, and the chest is noted down
        // before its block appears, so that an opening finds its contents. onDie comes after both.
        const InventorySnapshot carried = room.inventoryUtil().getPlayerInventoryInfo(*dead);
        const Vector3 at = dead->getPosition();
        const Vector3i block = VectorUtil::toBlockVector3(at.x, at.y, at.z);
        chests.setPlayerChest(block, carried);
        room.engineWorld().setBlock(block, BlockID::CHEST);
        dead->clearInv();
        dead->onDie();
        // A death without a killer, such as one by poison, gives no kill and no message.
        if (killer) {
            room.msgSender().sendMsg(msgPlayerKillPlayer(dead->name, killer->name));
            killer->onKill();
        }
    }
    if (dead) updateMemberLeftAndKill();
    // Before the start nothing is decided: the waiting room is no match yet.
    if (hasStartGame) ifGameOverByPlayer();
    return true;
}

void GameMatch::onPlayerQuit(GamePlayer& player) {
    // Comes first, so that the decision and the counts below already see him as gone. When one of
    // the last two leaves, this can hand the other the win.
    player.onQuit();
    if (hasStartGame) ifGameOverByPlayer();
    updateMemberLeftAndKill();
}

} // namespace gamelayer::g1016
