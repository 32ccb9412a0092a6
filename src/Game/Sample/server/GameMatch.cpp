/*
 * Drives a room from waiting to closing. The first callback of `gameTimeTask` leaves `Init` for
 * `Waiting`; after that `onTick` stores the tick and runs the current phase. Phases then change
 * through `enter`, which restarts the clock that `secondsLeftOf` reads, one tick counting as one
 * second.
 */
#include "Game/Sample/server/GameMatch.h"

#include "Game/common/phase/Countdown.h"
#include "engine_server/GameServer.h"
#include "engine_server/messages/IMessages.h"
#include "engine_server/messages/MsgSender.h"
#include "engine_server/player/PlayerManager.h"
#include "engine_server/world/EngineWorld.h"

namespace gamelayer::g1000 {

using common::Phase;
using common::tipSeconds;

using namespace IMessages;

// `initPos` has no fallback here, while the three times and the player count have one.
GameConfig GameConfig::read(const Field& config) {
    return {
        .initPos = config["initPos"].vector3(),
        .prepareTime = config["prepareTime"].secondsOr(10),
        .gameTime = config["gameTime"].secondsOr(60),
        .gameOverTime = config["gameOverTime"].secondsOr(10),
        .startPlayers = config["startPlayers"].integerOr(1),
    };
}

GameMatch::GameMatch(Room& matchRoom, const Field& configFile) : room(matchRoom), config(GameConfig::read(configFile)) {
    gameTimeTask.start();
    room.engineWorld().stopWorldTime();
    room.gameServer().setInitPos(config.initPos);
    registerPlayerListeners();
    registerBlockListeners();
}

void GameMatch::onTick(Ticks ticks) {
    curTick = ticks;
    // A phase that ends hands over within the same tick.
    if (curStatus == Status::Waiting) tickWaiting();
    if (curStatus == Status::Prepare) tickPrepare();
    if (curStatus == Status::Running) tickRunning();
    if (curStatus == Status::GameOver) tickGameOver();
}

// `curTick` must already hold the present tick. If Prepare begins at tick 5 with 10 seconds, tick
// 15 leaves 10 - (15 - 5) = 0, and Running starts its own count at 15.
void GameMatch::enter(Phase next) {
    curStatus = next;
    phaseTick = curTick;
}

void GameMatch::tickWaiting() {
    const int playerCount = room.playerManager().getPlayerCount();
    // The count is checked in this phase alone, so players who leave later do not bring the wait
    // back.
    if (playerCount >= config.startPlayers) return enter(Status::Prepare);
    if (curTick % 30 == 0) common::announceWaiting(room, playerCount, config.startPlayers);
}

void GameMatch::tickPrepare() {
    const int left = secondsLeftOf(config.prepareTime);
    if (left <= 0) return enter(Status::Running);
    common::announceStart(room, left);
}

void GameMatch::tickRunning() {
    const int left = secondsLeftOf(config.gameTime);
    if (left <= 0) return enter(Status::GameOver);
    common::announceEnd(room, left);
}

void GameMatch::tickGameOver() {
    const int left = secondsLeftOf(config.gameOverTime);
    room.msgSender().sendBottomTips(tipSeconds, msgGameOverHint(left));
    // No phase follows this one: while ticks still come, `left` falls below zero and the call is
    // repeated.
    if (left <= 0) room.gameServer().closeServer();
}

} // namespace gamelayer::g1000
