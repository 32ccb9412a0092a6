/*
 * Runs a room's round as a chain of states: on each tick a check decides whether the current state
 * is over, and a further step then sets the next state and stamps the tick at which it began. The
 * checks work out the seconds left from those stamps, so a state and its stamp have to be set
 * together. Items are cleared in the last second of preparation and equipment is given out at the
 * start. How play is won is left to the derived process, whose `doWin` has to enter `GameOver` and
 * set `GameOverTick` for the closing countdown to work.
 */
#include "Game/g1043/server/process/BaseProcess.h"

#include <algorithm>

#include "Game/common/phase/Countdown.h"
#include "Game/g1043/server/GameMatch.h"
#include "engine_base/TextFormat.h"
#include "engine_base/util/StringUtil.h"
#include "engine_server/BaseMain.h"
#include "engine_server/GameServer.h"
#include "engine_server/RewardManager.h"
#include "engine_server/messages/IMessages.h"
#include "engine_server/messages/MsgSender.h"
#include "engine_server/player/PlayerIdentityCache.h"
#include "engine_server/player/PlayerManager.h"
#include "engine_server/player/RespawnHelper.h"
#include "host/server/GunApi.h"
#include "host/server/HostApi.h"

namespace gamelayer::g1043 {
namespace {

constexpr Ticks waitingPeriod = 5;
constexpr Ticks closeDelay = 10;
constexpr int closingTipSeconds = 3;

} // namespace

// `curTick` is stored before the checks because the countdowns and stamps are taken from it, not
// from the argument.
void BaseProcess::onTick(Ticks ticks) {
    curTick = ticks;
    // Each test reads the state afresh: a change lets the later state's check run in the same tick.
    if (curStatus == Status.Waitting) ifWaittingEnd();
    if (curStatus == Status.Prepare) ifPrepareEnd();
    if (curStatus == Status.Running) ifGameEnd();
    if (curStatus == Status.ExtraTime) ifExtraTimeEnd();
    if (curStatus == Status.GameOver) ifGameOverEnd();
    if (curStatus == Status.WaitClose) ifWaitCloseEnd();
}

void BaseProcess::ifWaittingEnd() {
    const int playerCount = match.players.count();
    if (match.room.playerManager().isPlayerEnough(match.config.startPlayers)) return waittingEnd();
    // While players are missing, both messages go out only on ticks divisible by 5, such as 5, 10
    // and 15.
    if (curTick % waitingPeriod != 0) return;
    match.room.msgSender().sendMsg(IMessages::msgWaitPlayer());
    match.room.msgSender().sendMsg(IMessages::msgGamePlayerNum(playerCount, match.config.startPlayers));
}

void BaseProcess::waittingEnd() {
    // The preparation check runs in this same tick and reads the stamp: with a prepareTime of 10
    // it sees 10 seconds now and 0 ten ticks later, when play starts.
    PrepareTick = curTick;
    setStatus(Status.Prepare);
}

void BaseProcess::ifPrepareEnd() {
    const int seconds = match.config.prepareTime - static_cast<int>(curTick - PrepareTick);
    common::announceStart(match.room, seconds);
    // Old items have to go before `doPrepareEnd` gives out equipment, hence one second earlier.
    // With a prepareTime of 0 the countdown starts at 0 and this step is skipped.
    if (seconds == 1) clearAllPlayerInv();
    if (seconds <= 0) doPrepareEnd();
}

void BaseProcess::clearAllPlayerInv() {
    for (const auto& player : match.players.all()) player->clearInv();
}

void BaseProcess::doPrepareEnd() {
    setStatus(Status.Running);
    // `ifGameEnd` still runs in this tick and counts from here, so its first reading is the full
    // gameTime.
    RunningTick = curTick;
    match.room.rewardManager().startGame();
    prepareGame();
    match.room.host().match().sendStartGame(match.players.count(), true);
    match.room.msgSender().sendMsg(Messages::msgGameStartTip());
}

void BaseProcess::prepareGame() {
    match.room.host().require<host::GunApi>().setAutoShootEnable(everyone, true);
    for (const auto& player : match.players.all()) {
        teleGamePos(*player);
        player->initEquipItems();
    }
}

void BaseProcess::ifGameEnd() {
    const int seconds = match.config.gameTime - static_cast<int>(curTick - RunningTick);
    for (const auto& player : match.players.all()) player->onTick(curTick);
    // An idle kick in a player's tick may have emptied the room and closed it.
    if (curStatus != Status.Running) return;
    showGameInfo(seconds);
    common::announceEnd(match.room, seconds);
    if (seconds == match.config.finalTime) match.room.host().match().sendStartGame(match.players.count());
    if (seconds <= 0) doWin();
}

void BaseProcess::ifGameOverEnd() {
    const int seconds = match.config.gameOverTime - static_cast<int>(curTick - GameOverTick);
    // The tip below is also sent in the tick that moves on to `WaitClose`, so the countdown is
    // shown down to its end.
    if (seconds <= 0) doGameOverEnd();
    match.room.msgSender().sendBottomTips(closingTipSeconds, IMessages::msgCloseServerTimeHint(seconds));
}

void BaseProcess::doGameOverEnd() {
    setStatus(Status.WaitClose);
    WaitCloseTick = curTick;
    for (const auto& player : match.players.all()) {
        match.enterRoom.addEnterRoomQueue(*player, match.config.hallGameType);
    }
}

void BaseProcess::ifWaitCloseEnd() {
    // The wait counts from `doGameOverEnd`, which has already queued the players for their next
    // room: entered at tick 200, the server closes at tick 210.
    if (curTick - WaitCloseTick >= closeDelay) doWaitCloseEnd();
}

void BaseProcess::doWaitCloseEnd() {
    match.stopTimeTask();
    match.room.gameServer().closeServer();
}

bool BaseProcess::isRunning(std::optional<int> /*siteId*/) const {
    return curStatus == Status.Running || curStatus == Status.ExtraTime;
}

void BaseProcess::ifClose() {
    if (match.room.playerManager().isPlayerEmpty()) doGameOverEnd();
}

void BaseProcess::onPlayerRespawn(GamePlayer& player) {
    teleGamePos(player);
    setName();
    player.onPlayerRespawn();
}

void BaseProcess::onPlayerPlayAgain(GamePlayer& player) {
    match.enterRoom.addEnterRoomQueue(player, match.gameType, player.cur_map_id);
}

void BaseProcess::sortPlayers(std::vector<std::shared_ptr<GamePlayer>>& players) {
    // Kills 5, 5 and 8 with the user ids 7, 3 and 9 come out as 9, 3, 7.
    std::ranges::stable_sort(players, [](const auto& a, const auto& b) {
        if (a->kills != b->kills) return a->kills > b->kills;
        return a->userId < b->userId;
    });
}

bool BaseProcess::isGameOver(const GamePlayer& /*player*/) const {
    // Compares by number, so `WaitClose` counts as over too. A state set without `GameOver` has -1
    // there and needs its own override.
    return curStatus.number >= Status.GameOver.number;
}

std::string BaseProcess::buildShowName(const GamePlayer& player, bool /*same*/) const {
    std::string name = player.name;
    if (player.isGameVip()) {
        name = std::string{TextFormat::colorGold} + (match.room.baseMain().isChina() ? "[会员]" : "[VIP]") + name;
    }
    std::vector<std::string> lines;
    match.room.playerIdentityCache().buildNameList(player.userId, lines, name);
    return StringUtil::join(lines, "\n");
}

void BaseProcess::setName() {
    for (const auto& player : match.players.all()) player->sendNameToOtherPlayers();
}

void BaseProcess::onPlayerDie(GamePlayer* killer, GamePlayer& dier) {
    // Without a killer he gets the automatic respawn countdown. With one he gets revive data
    // naming the killer, except in `GameOver`, where no revive is offered.
    if (!killer) {
        match.room.respawnHelper().sendRespawnCountdown(dier, match.config.autoRespawnTime);
        dier.onDie(false, false);
        return;
    }
    if (curStatus == Status.GameOver) return dier.onDie(true, true);
    dier.onDie(false, true);
    dier.sendReviveData(*killer);
}

std::vector<std::shared_ptr<GamePlayer>> BaseProcess::getReadyPlayers() const {
    return match.players.where(&GamePlayer::checkReady);
}

bool BaseProcess::ifPlayerEnough() const {
    return match.room.playerManager().getReadyPlayerCount() >= match.config.startPlayers;
}

} // namespace gamelayer::g1043
