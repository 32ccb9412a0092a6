/*
 * Drives a team match through its phases: waiting for players, countdown, class selection behind
 * walls, the fight and the closing. The constructor reads the map, sets up the boards and starts
 * the task whose ticks reach onTick; each phase then works out its remaining seconds from the tick
 * noted when it began, one tick counting as one second. A fight ends when its time runs out or
 * through ifGameOverByTeam, and both ways meet in doGameOver, which fixes the winner that rewards
 * and settlement read later. Rewards, settlement and reports share the order of sortPlayerRank,
 * while the live rank sorts by kills and deaths.
 */
#include "Game/g1029/server/GameMatch.h"

#include <algorithm>
#include <tuple>

#include "Game/common/match/LiveRank.h"
#include "Game/common/match/SettlementItem.h"
#include "Game/common/phase/Countdown.h"
#include "engine_base/Clock.h"
#include "engine_base/util/NumberUtil.h"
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
#include "host/server/SortedSetApi.h"

namespace gamelayer::g1029 {

using namespace IMessages;

namespace {

constexpr host::GameStatus statusPlaying{1};
/// How long the tips of the walls and the structures stay.
constexpr int tipSeconds = 3;
// Used for the tips that go to the members of a single team.
constexpr int teamTipSeconds = 2;
/// The host is told of the start so many seconds before the end of the preparation.
constexpr int startNoticeSeconds = 12;
/// The boards are read again so often while anybody plays.
constexpr Ticks rankRefreshTicks = 300;
// Tested against the running tick, not against the time since the waiting began.
constexpr Ticks waitingHintTicks = 30;
// In seconds: 7 days of 86400.
constexpr UnixTime aWeek = 604800;
/// The live rank shows the best three.
constexpr std::size_t liveRankTop = 3;
/// The live rank's place of one who is not among the players.
constexpr int unrankedPlace = 10;

/// The score name of every board's keys.
constexpr std::string_view boardKey = "score";

common::RankNpcOptions rankOptions() {
    // The second list is last week's, which the same key held a week ago; a week's key lives through the next.
    return {.fixedKey = std::string{boardKey},
            .second = common::SecondBoard::LastWeek,
            .top = 10,
            .weekExpiryDelay = static_cast<int>(aWeek),
            .subType = false,
            .repliesToEveryBoard = true,
            .ownPairServesEveryBoard = true};
}

} // namespace

// Compares team ids alone, so the caster counts as his own team mate.
bool TowerSkillRules::isTeamMate(const GamePlayer& caster, const GamePlayer& other) const {
    return other.getTeamId() == caster.getTeamId();
}

// The exact opposite of isTeamMate: any pair of players is one or the other.
bool TowerSkillRules::isOpponent(const GamePlayer& caster, const GamePlayer& other) const {
    return other.getTeamId() != caster.getTeamId();
}

// The target's defenseX is the share of the damage taken away, and the type table scales the rest.
// A skill damage of 10 against a defenseX of 0.2 with a factor of 1.5 gives 10 * 0.8 * 1.5 = 12. A
// skill without a damage value yields 0, and a type pair without a row leaves the result unscaled.
double TowerSkillRules::damageOf(const common::SkillRecord& skill, const GamePlayer& caster,
                                 const GamePlayer& target) const {
    return skill.damage.value_or(0) * (1 - target.defenseX) * config.getAttackX(caster.type, target.type);
}

// The sum starts from the player's own speed, not from an earlier effect's result, so amounts are
// not added up here. The cast cuts the fraction off: 10 + 2.7 is passed on as 12.
void TowerSkillRules::setSpeed(GamePlayer& target, double amount) {
    target.setSpeedAddition(static_cast<int>(target.speed + amount));
}

// Passes the player's own speed without any amount, which undoes what setSpeed passed before.
void TowerSkillRules::restoreSpeed(GamePlayer& target) {
    target.setSpeedAddition(static_cast<int>(target.speed));
}

// Reading the map needs the room and the boards, so rankNpcs has to be built before config. Both
// callbacks of the task hold this, so the match must stay at its address for as long as the task
// can run.
GameMatch::GameMatch(Room& matchRoom, const Field& configFile)
    : room(matchRoom),
      rankNpcs(room, rankOptions()),
      config(GameConfig::read(room, configFile, rankNpcs)),
      gameTimeTask(
          room, [this] { curStatus = Status::WaitingPlayer; }, [this](Ticks ticks) { onTick(ticks); }) {
    registerListeners();
    rankNpcs.listen();
    WalletUtils::addCoinMappings(room.host().shop(), config.coinMapping);
    config.shop.prepareShop(room.engineWorld());
    initMatch();
    room.engineWorld().stopWorldTime(config.worldTime);
    room.host().require<host::SortedSetApi>().startRedisDBService();
    rankNpcs.setZExpireat();
    rankNpcs.updateRank();
    room.gameServer().setInitPos(config.initPos);
}

// Builds a team for every row of the map, whether or not anybody joins it, so getLifeTeams and
// getWinnerTeam depend on isDeath alone to leave a team out.
void GameMatch::initMatch() {
    gameTimeTask.start();
    for (const auto& [id, row] : config.teams) teams.emplace(id, std::make_unique<GameTeam>(row));
}

std::string_view GameMatch::phase() const {
    switch (curStatus) {
        case Status::Init: return "Init";
        case Status::WaitingPlayer: return "WaitingPlayer";
        case Status::Prepare: return "Prepare";
        case Status::SelectRole: return "SelectRole";
        case Status::Running: return "Running";
        case Status::GameOver: return "GameOver";
    }
    return "";
}

// Wall clock time, in contrast to curTick, which counts the ticks of the match task.
UnixTime GameMatch::now() const {
    return room.clock().now();
}

// Null for an unknown id. doGameOver relies on this: it looks up 0 when nobody has won, so no team
// may have the id 0.
GameTeam* GameMatch::getTeam(int id) const {
    const auto found = teams.find(id);
    return found == teams.end() ? nullptr : found->second.get();
}

void GameMatch::onTick(Ticks ticks) {
    curTick = ticks;
    if (curTick % rankRefreshTicks == 0 && players.count() > 0) rankNpcs.updateRank();
    // Each test sees what the one before changed, so a status that ends at once lets the next one begin in the same
    // second.
    if (curStatus == Status::WaitingPlayer) ifWaitingPlayer();
    if (curStatus == Status::Prepare) ifPrepare();
    if (curStatus == Status::SelectRole) ifSelectRole();
    if (curStatus == Status::Running) ifRunning();
    if (curStatus == Status::GameOver) ifGameOver();
}

// Once enough players are there the countdown begins for good; nothing leads back to this phase.
// onTick goes on to ifPrepare in the same tick, which then sees the full prepareTime.
void GameMatch::ifWaitingPlayer() {
    if (players.count() >= config.startPlayers) {
        curStatus = Status::Prepare;
        gamePrepareTick = curTick;
        room.msgSender().sendMsg(msgCanStartGame());
        room.msgSender().sendMsg(msgGameStartTimeHint(config.prepareTime));
        return;
    }
    if (curTick % waitingHintTicks != 0) return;
    room.msgSender().sendMsg(msgWaitPlayer());
    room.msgSender().sendMsg(msgGamePlayerNum(players.count(), config.startPlayers));
    room.msgSender().sendMsg(longWaitingHint());
}

// With a prepareTime of 60 and a start at tick 100, the hints go out at ticks 115 and 130, the
// host's notice at 148, and endPrepare runs at 160. The tests for equality need every tick to
// arrive, as a skipped one would lose its message.
void GameMatch::ifPrepare() {
    // Those who leave now do not stop the countdown.
    const int seconds = config.prepareTime - static_cast<int>(curTick - gamePrepareTick);
    if (seconds == 45 || seconds == 30) room.msgSender().sendMsg(msgGameStartTimeHint(seconds));
    if (seconds == startNoticeSeconds) room.host().match().sendStartGame(players.count());
    if (seconds > 0 && seconds <= common::lastSeconds) common::countAloud(room, seconds, msgGameStartTimeHint(seconds));
    if (seconds <= 0) endPrepare();
}

void GameMatch::endPrepare() {
    curStatus = Status::SelectRole;
    gameSelectRoleTick = curTick;
    room.rewardManager().startGame();
    // The count is sent again because players may have come or gone since the notice in ifPrepare.
    // With a prepareTime below startNoticeSeconds this is the first time the host hears of the
    // start.
    room.host().match().sendStartGame(players.count());
    room.host().match().sendGameStatus(everyone, statusPlaying);
    hasStartGame = true;
    for (const auto& player : players.all()) player->teleTeamPosAndYaw();
    manager.prepareGame();
    room.msgSender().sendCenterTips(tipSeconds, Messages::msgWallPrepareCollapsedTip());
}

void GameMatch::ifSelectRole() {
    const int seconds = config.gamePrepareTime - static_cast<int>(curTick - gameSelectRoleTick);
    // Three seconds into the phase, when the wall tip from endPrepare has stood for its
    // tipSeconds.
    if (seconds == config.gamePrepareTime - 3) room.msgSender().sendCenterTips(tipSeconds, Messages::msgCollectTip());
    if (seconds == common::lastSeconds)
        room.msgSender().sendCenterTips(tipSeconds, Messages::msgOnly10SecondsWallCollapsedTip());
    if (seconds > 0 && seconds <= common::lastSeconds) common::tickAloud(room, seconds);
    addHP();
    if (seconds > 0) return;
    // The new status and its start tick are set together, because onTick enters ifRunning in this
    // same tick and finds 0 seconds fought.
    curStatus = Status::Running;
    gameStartTick = curTick;
    room.msgSender().sendMsg(msgGameStart());
    destoryAreaOfEliminate();
    room.msgSender().sendCenterTips(tipSeconds, Messages::msgWallHasCollapsedTip());
}

// Both corners belong to the box: from (0, 0, 0) to (2, 4, 0) it clears 3 * 5 * 1 = 15 blocks,
// whatever they are made of. A box whose min exceeds its max on an axis clears nothing.
void GameMatch::destoryAreaOfEliminate() const {
    EngineWorld& world = room.engineWorld();
    for (const auto& [key, wall] : config.walls) {
        for (int x = wall.min.x; x <= wall.max.x; ++x)
            for (int y = wall.min.y; y <= wall.max.y; ++y)
                for (int z = wall.min.z; z <= wall.max.z; ++z) world.setBlockToAir({x, y, z});
    }
}

void GameMatch::ifRunning() {
    const Ticks fought = curTick - gameStartTick;
    const int seconds = config.gameTime - static_cast<int>(fought);
    // Full minutes only: a gameTime of 1200 announces 20 at once and 19 after 60 ticks. The second
    // test keeps 0 minutes from being announced at the end.
    if (seconds % 60 == 0 && seconds / 60 > 0) room.msgSender().sendMsg(msgGameEndTimeHint(seconds / 60, UNIT_MINUTE));
    if (seconds > 0 && seconds <= common::lastSeconds) common::countAloud(room, seconds, msgGameEndTimeHint(seconds));
    if (seconds <= 0) doGameOver();
    // Also in the second in which the time ran out; the game over has cleared the structures and skills by then.
    manager.onTick();
    skills.onTick();
    addHP();
}

// The beat comes from the wall clock, so healing does not depend on when a phase began. Class
// selection and fight both call this each tick, and most of the work is left to the player's own
// addHP.
void GameMatch::addHP() {
    if (now() % wallClockStep != 0) return;
    for (const auto& player : players.all()) player->addHP();
}

void GameMatch::ifGameOverByTeam() {
    if (getLifeTeams() <= 1) doGameOver();
}

int GameMatch::getLifeTeams() const {
    return static_cast<int>(std::ranges::count_if(teams, [](const auto& team) { return !team.second->isDeath(); }));
}

// A winner exists only if exactly one team is alive. When time runs out with teams 1 and 2 both
// standing, alive is 2 and the result is 0, a draw; no living team gives 0 as well.
int GameMatch::getWinnerTeam() const {
    int alive = 0;
    int found = 0;
    for (const auto& [id, team] : teams) {
        if (team->isDeath()) continue;
        ++alive;
        found = id;
    }
    return alive == 1 ? found : 0;
}

// Works once: the last team's fall and the end of the time can both lead here, and isEndFinish
// turns the later call away. Every player's onGameEnd comes before the winners' onWin, and the
// winner is settled before manager.onGameEnd clears up.
void GameMatch::doGameOver() {
    if (isEndFinish) return;
    isEndFinish = true;
    curStatus = Status::GameOver;
    // When called within ifRunning, ifGameOver follows in the same tick with 0 ticks passed; when
    // called between ticks, it first sees 1.
    gameOverTick = curTick;
    for (const auto& player : players.all()) player->onGameEnd();
    winner = getWinnerTeam();
    GameTeam* won = getTeam(winner);
    if (!won) {
        room.msgSender().sendMsg(msgNoWinner(TYPE_TEAM));
    } else {
        room.msgSender().sendMsg(msgWinnerInfo(won->getDisplayName()));
        won->isWin = true;
        for (const auto& player : players.where([&](const GamePlayer& one) { return one.getTeamId() == winner; }))
            player->onWin();
    }
    skills.clearSkill();
    manager.onGameEnd();
}

void GameMatch::ifGameOver() {
    const Ticks since = curTick - gameOverTick;
    const int seconds = config.gameOverTime - static_cast<int>(since);
    if (seconds <= 0) {
        cleanPlayer();
        // Without the stop, each later tick would again find no seconds left and repeat
        // cleanPlayer.
        gameTimeTask.pureStop();
    }
    // A close that comes before the rewards were asked for asks for them in its own second.
    if ((since >= rewardDelay || seconds <= 0) && !isReward) doReward();
    // The last argument marks an extra half minute: 90 seconds are sent as 1 with true, 60 as 1
    // with false.
    if (seconds >= 60 && seconds % 30 == 0) {
        room.msgSender().sendMsg(msgCloseServerTimeHint(seconds / 60, UNIT_MINUTE, seconds % 60 != 0));
    } else if (seconds > 0 && seconds <= common::lastSeconds) {
        common::countAloud(room, seconds, msgCloseServerTimeHint(seconds));
    }
}

// Highest score first, and on equal scores the higher user id first, so the order is the same on
// each call while scores stand still. Players with score and id (50, 7), (50, 9) and (80, 3) come
// out as 3, 9, 7. It sorts a copy.
std::vector<std::shared_ptr<GamePlayer>> GameMatch::sortPlayerRank() const {
    auto ranking = players.all();
    std::ranges::stable_sort(ranking, std::greater{}, [](const auto& player) {
        return std::tuple{player->score, player->userId};
    });
    return ranking;
}

// Counted from 1. A player who is not in the list gets the place after the last, such as 5 among
// four players.
int GameMatch::getPlayerRank(const GamePlayer& player) const {
    const auto ranking = sortPlayerRank();
    const auto found = std::ranges::find(ranking, player.userId, &GamePlayer::userId);
    return static_cast<int>(found - ranking.begin()) + 1;
}

// isReward is set first so that ifGameOver asks only once. The settlement waits for the queue's
// answer and sorts anew then, so it shows the players present at that moment. The callback holds
// this, so the match must still exist when the answer comes.
void GameMatch::doReward() {
    isReward = true;
    int position = 0;
    for (const auto& player : sortPlayerRank()) {
        room.rewardManager().addRewardQueue(player->userId, ++position);
        const bool won = winner != 0 && player->getTeamId() == winner;
        room.userExpManager().addUserExp(player->userId, won, experienceCamps);
    }
    room.rewardManager().getQueueReward([this](const Value&) { sendGameSettlement(); });
}

void GameMatch::sendGameSettlement() {
    const auto ranking = sortPlayerRank();
    Array items;
    for (const auto& player : ranking) {
        Object item = common::settlementItem(*player, static_cast<int>(items.size()) + 1,
                                             winner != 0 && player->getTeamId() == winner);
        // On a draw everybody gets 2 here in place of a win or a loss.
        if (winner == 0) item["isWin"] = 2;
        items.push_back(std::move(item));
    }
    common::sendGameSettlement(room, {ranking.begin(), ranking.end()}, items, true);
}

// The place reported follows the score, although the figure beside it is the kills. Reports go out
// before the server is told to close, and the players are dismissed last.
void GameMatch::cleanPlayer() {
    int position = 0;
    for (const auto& player : sortPlayerRank())
        room.reportManager().reportUserData(player->userId, player->kills, ++position, 1);
    room.gameServer().closeServer();
    for (const auto& player : players.all()) player->overGame();
}

void GameMatch::onPlayerQuit(GamePlayer& player) {
    player.onLogout();
    player.onQuit();
}

// Sends one player the top rows and his own. More kills come first, then fewer deaths, then the
// higher user id: 5 kills and 2 deaths stand before 5 and 3, and both before 4 and 0. With fewer
// than liveRankTop players the list is simply shorter, and with none nothing is sent.
void GameMatch::sendRealRankData(const GamePlayer& player) const {
    auto order = players.all();
    if (order.empty()) return;
    std::ranges::stable_sort(order, [](const auto& one, const auto& other) {
        if (one->kills != other->kills) return one->kills > other->kills;
        if (one->dies != other->dies) return one->dies < other->dies;
        return one->userId > other->userId;
    });
    const auto figures = [](const GamePlayer& one) {
        return std::vector<std::string>{toText(one.kills), toText(one.dies)};
    };
    Array ranks;
    for (std::size_t index = 0; index < order.size() && index < liveRankTop; ++index)
        ranks.push_back(common::liveRankRow(static_cast<int>(index) + 1, order[index]->name, figures(*order[index])));
    // He is found by his connection; one who is not in the order stands at the place of the unranked.
    const auto own = std::ranges::find(order, player.rakssid, &GamePlayer::rakssid);
    const int place = own == order.end() ? unrankedPlace : static_cast<int>(own - order.begin()) + 1;
    const Object rank{{"ranks", std::move(ranks)}, {"own", common::liveRankRow(place, player.name, figures(player))}};
    room.host().require<host::LiveRankApi>().updateRealTimeRankInfo(player.rakssid, toJson(rank));
}

// Only a positive score is added to the week's total. The test for an empty list must stay ahead
// of front(), which has no valid result without a board.
void GameMatch::savePlayerRankScore(const GamePlayer& player) const {
    // Every board shares the one key.
    if (player.score <= 0 || rankNpcs.npcs().empty()) return;
    rankNpcs.npcs().front()->incrementWeek(player.userId, player.score);
}

// The fall of a tower is told twice, as a passing tip and as a message.
void GameMatch::showMsgTowerCollapsed(int teamId) const {
    for (const auto& player : players.where([&](const GamePlayer& one) { return one.getTeamId() == teamId; })) {
        room.msgSender().sendCenterTipsToTarget(player->rakssid, teamTipSeconds, Messages::msgTowerCollapsedTip());
        room.msgSender().sendMsgToTarget(player->rakssid, Messages::msgTowerCollapsedTip());
    }
}

// Only the passing tip, without the message that a collapse adds.
void GameMatch::showMsgBasementUnderAttack(int teamId) const {
    for (const auto& player : players.where([&](const GamePlayer& one) { return one.getTeamId() == teamId; }))
        room.msgSender().sendCenterTipsToTarget(player->rakssid, teamTipSeconds, Messages::msgBasementUnderAttackTip());
}

void GameMatch::showMsgBasementCollapsed(int teamId) const {
    for (const auto& player : players.where([&](const GamePlayer& one) { return one.getTeamId() == teamId; })) {
        room.msgSender().sendCenterTipsToTarget(player->rakssid, teamTipSeconds, Messages::msgBasementCollapsedTip());
        room.msgSender().sendMsgToTarget(player->rakssid, Messages::msgBasementCollapsedTip());
    }
}

} // namespace gamelayer::g1029
