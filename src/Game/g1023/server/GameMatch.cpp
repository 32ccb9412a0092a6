/*
 * Runs the contest's clock, its waiting and building phases, and the contestants' coming and
 * going. Every tick passes through onTick, which tests the current status; a phase that has run
 * out calls the method that sets the next status and stores the tick at which it began. Time left
 * is the configured length less the ticks since that start, so one tick counts as one second. The
 * room pool, the topic and the copies of contestants are shared between the phases, and resetGame
 * must fill or clear them before the first tick is handled.
 */
#include "Game/g1023/server/GameMatch.h"

#include <algorithm>
#include <string>

#include "Game/common/phase/Countdown.h"
#include "Game/common/random/ClockSeed.h"
#include "engine_base/LogUtil.h"
#include "engine_server/GameServer.h"
#include "engine_server/RewardManager.h"
#include "engine_server/documents/DBManager.h"
#include "engine_server/messages/IMessages.h"
#include "engine_server/messages/MsgSender.h"
#include "engine_server/pay/WalletUtils.h"
#include "engine_server/player/PlayerManager.h"
#include "engine_server/world/EngineWorld.h"
#include "host/server/BuildPanelApi.h"
#include "host/server/HathrelPanelApi.h"
#include "host/server/HostApi.h"
#include "host/server/RulesApi.h"
#include "host/server/SortedSetApi.h"

namespace gamelayer::g1023 {

using namespace IMessages;

namespace {

// At one tick a second the boards are renewed every five minutes.
constexpr Ticks rankUpdateEvery = 300;
/// A builder found outside his room is brought back on every so many ticks.
constexpr Ticks roomCheckEvery = 3;
/// The building panel and a tip tell the time left at these seconds, and for each of the last ten.
constexpr int buildTimeMarks[] = {180, 60};

common::RankNpcOptions rankOptions() {
    return {.second = common::SecondBoard::AllTime,
            .top = 10,
            .clearOnRefresh = false,
            .askOwnOnEverySecondList = false,
            .askOwnOnSecondList = true};
}

} // namespace

// Members are built in the order the class declares them, and config stands before room. It
// therefore has to read through matchRoom, while the panels and the rank boards after it can
// already use room.
GameMatch::GameMatch(Room& matchRoom, const Field& configFile)
    : config(GameConfig::read(matchRoom, configFile)),
      room(matchRoom),
      hathrelPanel(room.host().require<host::HathrelPanelApi>()),
      buildPanel(room.host().require<host::BuildPanelApi>()),
      rankNpcs(room, rankOptions()) {
    rankNpcs.init(configFile["rankNpc"]);
    rankNpcs.listen();
    registerListeners();
    // Needs the configuration, since the reset draws the topic from its range and fills the pool
    // from its rooms.
    initMatch();
    config.shop.prepareShop(room.engineWorld());
    WalletUtils::addCoinMappings(room.host().shop(), config.merchant.coinMapping);
    config.prepareBlockHardness(room);
    room.engineWorld().stopWorldTime();
    room.host().require<host::SortedSetApi>().startRedisDBService();
    rankNpcs.setZExpireat();
    // A first update at start-up, as ifUpdateRank waits for a multiple of 300 ticks and for a
    // player to be present.
    rankNpcs.updateRank();
    room.gameServer().setInitPos(config.initPos);
}

void GameMatch::onLoad(Room& room) {
    room.host().require<host::RulesApi>().setNeedFoodStats(false);
    // The same key is used by getDBDataRequire and savePlayerData, so the three must change
    // together.
    room.dbManager().addMustLoadSubKey(PLAYER_DATA);
}

std::string_view GameMatch::phase() const {
    switch (curStatus) {
        case Status::Init: return "Init";
        case Status::WaitingPlayer: return "WaitingPlayer";
        case Status::ReadyToStart: return "ReadyToStart";
        case Status::Buiding: return "Buiding";
        case Status::BuidOverInterval: return "BuidOverInterval";
        case Status::Grade: return "Grade";
        case Status::GradeInterval: return "GradeInterval";
        case Status::GradeOverInterval: return "GradeOverInterval";
        case Status::Guess: return "Guess";
        case Status::GuessOverInterval: return "GuessOverInterval";
        case Status::GameOver: return "GameOver";
        case Status::WaitingReset: return "WaitingReset";
    }
    // Reached only by a value that is none of the statuses. A new status needs its own case above,
    // or its phase is reported as empty text.
    return {};
}

void GameMatch::initMatch() {
    gameTimeTask.start();
    resetGame();
}

// Puts the contest's stores back to their starting state: a new topic, no grades, scores or
// copies, and every room free. It ends in WaitingPlayer, which is the status that lets onTick
// begin counting towards a start.
void GameMatch::resetGame() {
    room.host().match().resetMap();
    resetQuestion();
    grade_list.clear();
    score_list.clear();
    rankPlayers.clear();
    resetRoom();
    gradePlayer = 0;
    curStatus = Status::WaitingPlayer;
    showHathrelBtn(true);
    room.msgSender().sendMsg(msgGameResetHint());
    waiting.isFirstReady = true;
    hasPlaySoundFire = false;
}

void GameMatch::resetQuestion() {
    // The teleports draw from this same generator, so the seed fixes their spread as well as the
    // topic.
    random.reseed(common::reversedSecondSeed(room.clock().now()));
    question_id = random.between(config.questionRange.first, config.questionRange.second);
}

int GameMatch::getQuestionId() const {
    return question_id.value_or(config.questionRange.first);
}

// Rooms.

void GameMatch::resetRoom() {
    room_pool.clear();
    for (const BuildRoom& buildRoom : config.targetPos) room_pool.push_back({.room_id = buildRoom.id});
}

// Hands out the first free room in list order. If rooms 1 and 2 are held and the holder of 1
// leaves, the next player gets 1 again. When every room is held the answer is 0, which is no
// room's id and for which getTargetPos gives no point.
int GameMatch::getRoomFormPool(UserId userId) {
    const auto free = std::ranges::find(room_pool, false, &PoolRoom::has_player);
    if (free == room_pool.end()) {
        room.log().hostLog("error getRoomFormPool " + userId.text());
        return 0;
    }
    free->has_player = free->can_grade = true;
    return free->room_id;
}

void GameMatch::quitRoom(const GamePlayer& player) {
    const auto held = std::ranges::find(room_pool, player.room_id, &PoolRoom::room_id);
    // Only has_player is cleared: can_grade stays set, which marks the room as used in this
    // contest although its builder has gone. A player whose room_id is 0 matches no entry, and
    // nothing changes.
    if (held != room_pool.end()) held->has_player = false;
}

std::optional<TargetPos> GameMatch::getTargetPos(int roomId) {
    return config.getTargetPos(roomId, random);
}

// The tick.

void GameMatch::onTick(Ticks ticks) {
    // Stored before anything else, because the tests below measure from it and each new phase
    // takes it as its start.
    curTick = ticks;
    ifUpdateRank();
    // Each test sees what the one before changed, so a phase that ends at once lets the next one begin in the same
    // second.
    if (curStatus == Status::WaitingPlayer) ifWaitingPlayerEnd();
    // With a readyToStartTime of 0, for example, a wait that ends at tick 40 sets the start to 40,
    // finds 0 seconds left here and goes on to building within that tick.
    if (curStatus == Status::ReadyToStart) ifReadyToStartEnd();
    if (curStatus == Status::Buiding) ifBuildOver();
    if (curStatus == Status::BuidOverInterval) ifBuildOverInterval();
    if (curStatus == Status::Grade) ifGradeEnd();
    if (curStatus == Status::GradeInterval) ifGradeIntervalEnd();
    if (curStatus == Status::GradeOverInterval) ifGradeOverIntervalEnd();
    if (curStatus == Status::Guess) ifGuessEnd();
    if (curStatus == Status::GuessOverInterval) ifGuessOverIntervalEnd();
    if (curStatus == Status::GameOver) ifGameOverEnd();
}

void GameMatch::ifUpdateRank() {
    if (curTick % rankUpdateEvery == 0 && room.playerManager().isPlayerExists()) rankNpcs.updateRank();
}

// Waiting.

void GameMatch::ifWaitingPlayerEnd() {
    if (waiting.tick(curTick, config.startPlayers, config.prepareTime)) readyToStart();
}

// From here on logins are refused, so the group of contestants can only shrink. The start tick is
// taken now, and ifReadyToStartEnd counts from it.
void GameMatch::readyToStart() {
    curStatus = Status::ReadyToStart;
    showHathrelBtn(false);
    gameReadyToStarTick = curTick;
    hasStartGame = true;
    room.host().match().sendStartGame(players.count());
    for (const auto& player : players.all()) player->teleBuildPos();
    room.rewardManager().startGame();
    room.host().sounds().sendPlaySound(everyone, Sounds::start);
}

void GameMatch::ifReadyToStartEnd() {
    // With a length of 10 and a start at tick 100, tick 103 leaves 7 seconds and tick 110 leaves
    // 0, which starts the building.
    const int seconds = config.readyToStartTime - static_cast<int>(curTick - gameReadyToStarTick);
    if (seconds > 0 && seconds <= common::lastSeconds)
        common::countAloud(room, seconds, Messages::readyToStartTimeHint(seconds));
    if (seconds > 0) return;
    room.msgSender().sendBottomTips(1, msgGameStart());
    room.msgSender().sendCenterTips(centreTipSeconds, Messages::text(getQuestionId()));
    startBuild();
}

// Building.

void GameMatch::startBuild() {
    showHathrelBtn(true);
    for (const auto& player : players.all())
        hathrelPanel.showHathrelLeftTime(player->rakssid, true, config.buildTime, getQuestionId());
    room.host().sounds().sendPlaySound(everyone, Sounds::phaseChange);
    curStatus = Status::Buiding;
    gameBuidingTick = curTick;
    // The grade lists are laid out for the contestants present at this moment, before anyone can
    // leave during building.
    buildGradeList();
    copyPlayers();
}

void GameMatch::ifBuildOver() {
    if (curTick % roomCheckEvery == 0) {
        for (const auto& player : players.all()) {
            const int at = player->at_room_id;
            // These ids mean that the player is in no building room, so there is no hall to hold
            // him to.
            if (at <= 0 || at >= config.waitingRoomId) continue;
            // Room 1 is element 0, an order that the reading of the rooms enforces. The area
            // includes the margin, so a step just past the hall's edge is tolerated.
            if (config.targetPos[static_cast<std::size_t>(at) - 1].area.inArea(player->getPosition())) continue;
            player->teleBuildPos();
            room.log().hostLog("player cheat and pull it back to hall,userId:" + player->userId.text());
        }
    }
    // With a buildTime of 300 and a start at tick 50, tick 170 leaves 180 seconds and tick 290
    // leaves 60, the two marks. A mark longer than the build time is never met.
    const int seconds = config.buildTime - static_cast<int>(curTick - gameBuidingTick);
    const bool isLast = seconds > 0 && seconds <= common::lastSeconds;
    if (isLast || std::ranges::find(buildTimeMarks, seconds) != std::end(buildTimeMarks)) {
        for (const auto& player : players.all())
            hathrelPanel.showHathrelLeftTime(player->rakssid, true, seconds, getQuestionId());
        room.msgSender().sendCenterTips(centreTipSeconds, Messages::msgBuildEndTimeHint(seconds));
        // The marks at 180 and 60 get only the panel and the tip; the closing seconds are counted
        // aloud as well.
        if (isLast) common::tickAloud(room, seconds);
    }
    // Tested after the notices, and with "or less", so the phase still ends if the tick that
    // leaves exactly 0 is missed.
    if (seconds <= 0) doBuildOver();
}

// Takes back what startBuild switched on, the block button and the time panel, and starts the
// interval before grading from the current tick.
void GameMatch::doBuildOver() {
    showHathrelBtn(false);
    gradePlayer = 1;
    for (const auto& player : players.all())
        hathrelPanel.showHathrelLeftTime(player->rakssid, false, config.buildTime, getQuestionId());
    curStatus = Status::BuidOverInterval;
    gameBuildOverIntervalTick = curTick;
    room.host().sounds().sendPlaySound(everyone, Sounds::phaseChange);
    room.msgSender().sendCenterTips(centreTipSeconds, Messages::msgReadytoGrade());
    copyPlayers();
}

// Reaches only the players present at the call, so each change of phase has to send it again.
void GameMatch::showHathrelBtn(bool sign) {
    for (const auto& player : players.all()) hathrelPanel.showHathrelBlockBtn(player->rakssid, sign);
}

// Contestants.

LoginAnswer GameMatch::onPlayerLogin(const host::ClientPeerPtr& peer) {
    if (hasStartGame) return {.code = GameOverCode::GameStarted};
    return {.player = makePlayer<GamePlayer>(room, peer, *this), .status = GameStatus::Running};
}

void GameMatch::onPlayerReady(GamePlayer& player) {
    // The answer of this request is not used here, so nothing below may count on the player's
    // document being there.
    getDBDataRequire(player);
    rankNpcs.getPlayerRankData(player);
    room.msgSender().sendMsgToTarget(player.rakssid, msgWelcomePlayer(Messages::gamename()));
    config.merchant.prepareStore(player.rakssid);
}

void GameMatch::onPlayerQuit(GamePlayer& player) {
    // Before the grading results are out he has nothing to add to the boards.
    if (curStatus < Status::GradeOverInterval) {
        // The comparison relies on the numbers of the statuses: Grade and GradeInterval, 5 and 6,
        // still drop his results, while 7 and above keep them for savePlayerRankScore below.
        player.score_all = 0;
        player.winner_times = 0;
    }
    quitRoom(player);
    savePlayerRankScore(player);
    hathrelPanel.showHathrelPlayerNum(players.count(), room.playerManager().getMaxPlayer());
}

// Writes the whole document as the player gives it at this moment; immediate is passed on to the
// database manager.
void GameMatch::savePlayerData(GamePlayer& player, bool immediate) {
    room.dbManager().savePlayerData(player.userId, PLAYER_DATA, player.saveData(), immediate);
}

void GameMatch::getDBDataRequire(const GamePlayer& player) {
    room.dbManager().getPlayerData(player.userId, PLAYER_DATA);
}

void GameMatch::savePlayerRankScore(GamePlayer& player) {
    // Both boards get what he has, also 0, on the week's key and the all-time key.
    if (const common::GameRankNpc* scores = rankNpcs.getRankNpc(RANK_SCORE)) {
        scores->incrementWeek(player.userId, player.score_all);
        // Despite its name this feeds the all-time key, since rankOptions chooses AllTime for the
        // second board.
        scores->incrementDay(player.userId, player.score_all);
    }
    // The boards add to what they hold, so the score is cleared once it is sent: with 12 points, a
    // first call adds 12 and a second adds 0. This stands outside the test, so the score is also
    // cleared when the map has no such board.
    player.score_all = 0;
    if (const common::GameRankNpc* wins = rankNpcs.getRankNpc(RANK_WINNER)) {
        wins->incrementWeek(player.userId, player.winner_times);
        wins->incrementDay(player.userId, player.winner_times);
    }
    player.winner_times = 0;
}

} // namespace gamelayer::g1023
