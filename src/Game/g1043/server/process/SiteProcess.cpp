#include "Game/g1043/server/process/SiteProcess.h"

#include <algorithm>

#include "Game/g1043/server/GameMatch.h"
#include "Game/g1043/server/data/GameSite.h"
#include "Game/g1043/server/settlement/Settlements.h"
#include "engine_server/EngineUtil.h"
#include "engine_server/ReportManager.h"
#include "engine_server/RewardManager.h"
#include "engine_server/messages/IMessages.h"
#include "engine_server/messages/MsgSender.h"
#include "engine_server/season/SeasonManager.h"
#include "host/server/GunApi.h"
#include "host/server/HostApi.h"
#include "host/server/SoundApi.h"

namespace gamelayer::g1043 {
namespace {

/// The arena's timing.
namespace arena {
constexpr Ticks waitingPeriod = 5;
constexpr int tipSeconds = 3;
constexpr int lastSeconds = 10;
/// Seconds from the result to the rewards.
constexpr int settlementDelay = 3;
/// Seconds into the rematch window at which the season is fetched again, and the retries of that fetch.
constexpr Ticks seasonFetchAfter = 5;
constexpr int seasonRetries = 3;
} // namespace arena

/// The season segment as the panel counts it, from 1; whatever number the season service gave.
std::int64_t honorStage(const GamePlayer& player) {
    return static_cast<std::int64_t>(player.honorId) + 1;
}

} // namespace

SiteProcess::SiteProcess(GameSite& arena) : BaseProcess(arena.match, siteStatus), id(arena.id), site(arena) {
    setStatus(siteStatus.Waitting);
}

void SiteProcess::onTick(Ticks ticks) {
    curTick = ticks;
    // Each test reads the state afresh: a change lets the later state's check run in the same tick.
    if (curStatus == siteStatus.Waitting) ifWaittingEnd();
    if (curStatus == siteStatus.Select) ifSelectEnd();
    if (curStatus == siteStatus.Prepare) ifPrepareEnd();
    if (curStatus == siteStatus.Running) ifGameEnd();
    if (curStatus == siteStatus.ExtraTime) ifExtraTimeEnd();
    if (curStatus == siteStatus.WaitRevenge) ifWaitRevengeEnd();
    if (curStatus == siteStatus.WaitClose) ifWaitCloseEnd();
}

// Waiting and choosing the stake.

void SiteProcess::ifWaittingEnd() {
    if (site.playernum >= GameSite::seatCount) return waittingEnd();
    if (curTick % arena::waitingPeriod != 0) return;
    for (const auto& player : site.seatedPlayers()) {
        match.room.msgSender().sendMsgToTarget(player->rakssid, IMessages::msgWaitPlayer());
        match.room.msgSender().sendMsgToTarget(player->rakssid,
                                               IMessages::msgGamePlayerNum(site.playernum, match.config.startPlayers));
    }
}

void SiteProcess::waittingEnd() {
    setStatus(siteStatus.Select);
    SelectTick = curTick;
    CountDownTick = match.config.selectTime;
    sendSelectData(true);
}

void SiteProcess::sendSelectData(bool isShow) {
    const auto blue = site.getPlayer(GameSite::Blue);
    const auto red = site.getPlayer(GameSite::Red);
    if (!isShow || !blue || !red) return site.showSelectPanel(isShow);
    const ChestConfig& chests = match.config.chests;
    Object data{
        {"state", isSelect() ? 0 : 1},
        {"time", CountDownTick},
        {"left_entityId", blue->getEntityId().value()},
        {"right_entityId", red->getEntityId().value()},
        {"left_itemId", blue->getHeldItemId()},
        {"right_itemId", red->getHeldItemId()},
        {"left_name", blue->name},
        {"right_name", red->name},
        {"left_honor_stage", honorStage(*blue)},
        {"right_honor_stage", honorStage(*red)},
        {"left_honor_score", blue->honor},
        {"right_honor_score", red->honor},
        {"left_select_index", blue->chest},
        {"right_select_index", red->chest},
        {"left_select_des", chests.getDesById(blue->chest)},
        {"right_select_des", chests.getDesById(red->chest)},
        {"final_select_index", site.chest},
        {"final_select_des", chests.getDesById(site.chest)},
    };
    const auto prices = chests.getMoneyList();
    for (std::size_t box = 0; box < prices.size(); ++box) data["box_money" + std::to_string(box + 1)] = prices[box];
    for (const auto& player : {blue, red}) {
        data["self_select_index"] = player->chest;
        match.packets.sendVortiq1v1Data(player->rakssid, true, data);
    }
}

void SiteProcess::ifSelectEnd() {
    CountDownTick = match.config.selectTime - static_cast<int>(curTick - SelectTick);
    if (CountDownTick <= 0) doSelectEnd();
}

void SiteProcess::doSelectEnd() {
    setStatus(siteStatus.Prepare);
    PrepareTick = curTick;
    CountDownTick = match.config.prepareTime;
    // The duel begins: whoever sits here now is of it.
    site.duel = site.players;
    sendSelectData(true);
}

void SiteProcess::selectChest() {
    if (!isSelect()) return;
    site.updateChest();
    sendSelectData(true);
}

// The preparation and the fight.

void SiteProcess::ifPrepareEnd() {
    CountDownTick = match.config.prepareTime - static_cast<int>(curTick - PrepareTick);
    const int seconds = CountDownTick;
    if (seconds >= 1 && seconds <= arena::lastSeconds) {
        for (const auto& player : site.seatedPlayers())
            match.room.msgSender().sendBottomTipsToTarget(player->rakssid, arena::tipSeconds,
                                                          IMessages::msgGameStartTimeHint(seconds));
        sendCountdownSound(seconds);
    }
    if (seconds == 1) clearAllPlayerInv();
    if (seconds <= 0) doPrepareEnd();
}

void SiteProcess::clearAllPlayerInv() {
    for (const auto& player : site.seatedPlayers()) player->clearInv();
}

void SiteProcess::doPrepareEnd() {
    setStatus(siteStatus.Running);
    RunningTick = curTick;
    // One reward round serves every arena: it is that of the duel that began last.
    match.room.rewardManager().startGame();
    site.showSelectPanel(false);
    // The room is never reported as started: the duel server keeps seating players.
    prepareGame();
}

void SiteProcess::prepareGame() {
    auto& guns = match.room.host().require<host::GunApi>();
    for (const auto& player : site.seatedPlayers()) {
        guns.setAutoShootEnable(player->rakssid, true);
        teleGamePos(*player);
        player->initEquipItems();
        match.room.msgSender().sendMsgToTarget(player->rakssid, Messages::msgGameStartTip());
    }
}

bool SiteProcess::tickPlayers() {
    const Phase before = curStatus;
    for (const auto& player : site.seatedPlayers()) {
        // An idle kick inside an earlier player's second may have ended the duel or unseated him.
        if (curStatus != before) return false;
        if (site.getTeamByRakssId(player->userId) && match.players.byUserId(player->userId) == player)
            player->onTick(curTick);
    }
    return curStatus == before;
}

void SiteProcess::ifGameEnd() {
    const int seconds = match.config.gameTime - static_cast<int>(curTick - RunningTick);
    showGameInfo(seconds);
    if (!tickPlayers()) return;
    const auto seated = site.seatedPlayers();
    if (seconds > 0 && seconds % 60 == 0) {
        for (const auto& player : seated)
            match.room.msgSender().sendMsgToTarget(player->rakssid,
                                                   IMessages::msgGameEndTimeHint(seconds / 60.0, UNIT_MINUTE));
    }
    if (seconds >= 1 && seconds <= arena::lastSeconds) {
        for (const auto& player : seated)
            match.room.msgSender().sendBottomTipsToTarget(player->rakssid, arena::tipSeconds,
                                                          IMessages::msgGameEndTimeHint(seconds));
        sendCountdownSound(seconds);
    }
    if (seconds <= 0) ifPlayerWin();
}

void SiteProcess::ifExtraTimeEnd() {
    const int seconds = match.config.extraTime - static_cast<int>(curTick - ExtraTick);
    showGameInfo(seconds);
    if (!tickPlayers()) return;
    // Every second of an extra time sounds, however long it is.
    sendCountdownSound(seconds);
    if (seconds <= 0) ifPlayerWin();
}

void SiteProcess::ifPlayerWin() {
    if (!isRunning()) return;
    if (site.isTie()) {
        // Each further tie brings another whole extra time.
        setStatus(siteStatus.ExtraTime);
        ExtraTick = curTick;
        return;
    }
    doWin();
}

void SiteProcess::doWin() {
    // A duel ends once.
    if (!isRunning()) return;
    // Every duel has a reward round of its own, also one decided before its fight began: its players would otherwise
    // be booked under another duel's round, or not at all when they were already booked in it.
    if (curStatus == siteStatus.Prepare) match.room.rewardManager().startGame();
    const std::optional<int> winnerSeat = site.doAward();
    site.showSelectPanel(false);
    setStatus(siteStatus.WaitRevenge);
    WaitRevengeTick = curTick;
    IsGetPlayerSeason = false;
    std::vector<std::shared_ptr<GamePlayer>> fought;
    for (const auto& player : site.seatedPlayers()) {
        if (site.isOfDuel(player->userId)) fought.push_back(player);
    }
    for (const auto& player : fought) {
        if (!player->isLife && player->respawnTaskKey) {
            match.room.luaTimer().cancel(*player->respawnTaskKey);
            player->respawnTaskKey.reset();
        }
        match.blocks.clearPlayerBlock(*player);
    }
    resultsSent = false;
    const std::uint64_t duelNumber = ++duelCount;
    DuelSeats seats{.siteId = site.id, .seats = site.duel};
    PvpSettlement::SendSettlementResult(match, seats, arena::settlementDelay, winnerSeat.value_or(0),
                                        [&game = match, siteId = site.id, duelNumber] {
                                            GameSite* arena = game.config.sites.getSitesById(siteId);
                                            if (!arena) return;
                                            SiteProcess& process = arena->siteProcess();
                                            if (process.duelCount == duelNumber) process.resultsSent = true;
                                        });
    const auto winner = winnerSeat ? site.getPlayer(*winnerSeat) : nullptr;
    for (const auto& player : fought) {
        TaskController& tasks = player->taskController;
        if (player == winner) {
            tasks.packingProgressData(*player, TaskType::WinGame, match.gameType, Value(player->cur_map_id));
            tasks.packingProgressData(*player, TaskType::WinAndKill, match.gameType,
                                      std::min(player->kills, match.config.maxWinAndKillCount));
            tasks.saveWinProgresses(*player);
        }
        tasks.packingProgressData(*player, TaskType::CompleteGame, match.gameType, Value(player->cur_map_id));
        // Kills held back for a win count for this duel only.
        tasks.winProgresses.clear();
    }
}

// After the duel.

void SiteProcess::ifRevenge() {
    site.updateRevenge();
}

void SiteProcess::ifWaitRevengeEnd() {
    const Ticks elapsed = curTick - WaitRevengeTick;
    const int seconds = match.config.waitRevengeTime - static_cast<int>(elapsed);
    if (elapsed >= arena::seasonFetchAfter && !IsGetPlayerSeason) {
        IsGetPlayerSeason = true;
        for (const auto& player : site.seatedPlayers()) player->getUserSeasonInfo(arena::seasonRetries);
    }
    // The rematch waits for the results of the duel before it, which it would otherwise overwrite.
    if (site.isRevenge && resultsSent) reset();
    // A rematch agreed in the last second still sends both to the hall.
    if (seconds <= 0) doGameOverEnd();
}

void SiteProcess::doGameOverEnd() {
    setStatus(siteStatus.WaitClose);
    GameOverTick = curTick;
    for (const auto& player : site.seatedPlayers())
        match.room.engineUtil().sendEnterOtherGame(player->rakssid, match.config.hallGameType, player->userId);
}

void SiteProcess::ifWaitCloseEnd() {
    if (curTick - GameOverTick >= static_cast<Ticks>(match.config.gameOverTime)) resetSite();
}

void SiteProcess::resetSite() {
    site.showSelectPanel(false);
    setStatus(siteStatus.Waitting);
    // Whoever is still here begins the next duel afresh.
    site.isRevenge = false;
    site.resetPicks();
    for (const auto& player : site.seatedPlayers()) {
        clearDuelState(*player);
        respawnIfDead(*player);
    }
}

void SiteProcess::reset() {
    setStatus(siteStatus.Waitting);
    site.isRevenge = false;
    site.duel = {};
    site.resetPicks();
    const auto seated = site.seatedPlayers();
    if (!IsGetPlayerSeason) {
        for (const auto& player : seated) player->getUserSeasonInfo(arena::seasonRetries);
    }
    IsGetPlayerSeason = false;
    auto& guns = match.room.host().require<host::GunApi>();
    for (const auto& player : seated) {
        match.packets.sendVortiqShowGameResult(player->rakssid, false);
        guns.setAutoShootEnable(player->rakssid, false);
        respawnIfDead(*player);
        site.teleSiteInitPos(*player);
        player->getResetItem();
        clearDuelState(*player);
        match.room.reportManager().reportUserEnter(player->userId);
    }
    // The stake stays that of the duel before, until a pick changes it.
    site.showGameInfo(0);
    site.showSelectPanel(false);
}

void SiteProcess::clearDuelState(GamePlayer& player) {
    player.chest = ChestConfig::firstChest;
    player.kills = 0;
    player.headshots = 0;
    player.dies = 0;
    player.evenKills = 0;
    player.revenge = false;
    player.isReward = false;
}

void SiteProcess::respawnIfDead(GamePlayer& player) {
    if (!player.isLife || player.isDead()) player.respawnRightNow();
}

// Asked by the rest of the game.

bool SiteProcess::isRunning(std::optional<int> /*siteId*/) const {
    return curStatus.number > siteStatus.Select.number && curStatus.number < siteStatus.WaitRevenge.number;
}

bool SiteProcess::isGameOver(const GamePlayer& /*player*/) const {
    return curStatus.number > siteStatus.ExtraTime.number;
}

void SiteProcess::onPlayerQuit(GamePlayer& player) {
    if (isGameBegin() && !player.isReward && site.isOfDuel(player.userId)) {
        match.room.seasonManager().addUserHonor(player.userId, match.config.quitSubHonor, player.level);
    }
    // Whatever seat he takes later, this duel is no longer his.
    site.leaveDuel(player.userId);
    if (isRunning()) {
        // He pays, and the one who stays wins the chest.
        site.subDiamonds(player);
        doWin();
    } else if (curStatus.number < siteStatus.Prepare.number) {
        reset();
    }
    match.blocks.clearPlayerBlock(player);
}

void SiteProcess::showGameInfo(int seconds) {
    site.showGameInfo(seconds);
}

void SiteProcess::teleGamePos(GamePlayer& player) {
    const SitePoint point = site.randomPos(site.getTeamByRakssId(player.userId).value_or(0));
    player.teleportPosWithYaw(point.position, point.yaw);
    player.isLife = true;
}

void SiteProcess::sendCountdownSound(int seconds) const {
    constexpr SoundId tick{11};
    constexpr SoundId finalTick{12};
    for (const auto& player : site.seatedPlayers())
        match.room.host().sounds().sendPlaySound(player->rakssid, seconds <= 3 ? finalTick : tick);
}

} // namespace gamelayer::g1043
