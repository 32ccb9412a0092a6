/*
 * Builds one match and drives it tick by tick. The constructor registers the listeners, loads the
 * config, picks the play process from it and starts the timer, then hands the room its settings.
 * From then on each tick passes through onTick, which shares its count with the rest of the match
 * through curTick.
 */
#include "Game/g1043/server/GameMatch.h"

#include "Game/g1043/server/listener/Listeners.h"
#include "Game/g1043/server/process/Processes.h"
#include "engine_server/BaseMain.h"
#include "engine_server/GameServer.h"
#include "engine_server/RewardManager.h"
#include "engine_server/documents/DBManager.h"
#include "engine_server/player/PlayerManager.h"
#include "engine_server/world/EngineWorld.h"

namespace gamelayer::g1043 {
namespace {

constexpr Ticks onlinePeriod = 60;

} // namespace

GameMatch::GameMatch(Room& matchRoom, const Field& configFile)
    : room(matchRoom),
      random(room.random().next()),
      randomUtil(random, room.clock()),
      gameTimeTask(
          room, [this] { Process->curStatus = Process->Status.Waitting; }, [this](Ticks ticks) { onTick(ticks); }) {
    // The config must be loaded before initMatch, because setProcess chooses by it.
    initPlayerListener(*this);
    initBlockListener(*this);
    initDBDataListener(*this);
    initLogicListener(*this);

    config.init(*this, configFile);
    initMatch();
    room.gameServer().setInitPos(config.initPos);
    room.engineWorld().stopWorldTime();
    room.baseMain().setGameType(gameType);
    room.rewardManager().setGameType(rewardGameType);
    room.dbManager().setGameType(config.hallGameType);
    room.playerManager().setMaxPlayer(frameworkMaxPlayers);
    loadGMCommands(*this);
}

GameMatch::~GameMatch() = default;

std::string_view GameMatch::phase() const {
    return Process ? Process->phase() : std::string_view{};
}

UnixTime GameMatch::now() const {
    return room.clock().now();
}

void GameMatch::initMatch() {
    // The process has to exist before the timer starts, since both timer callbacks dereference it
    // without a check.
    setProcess();
    gameTimeTask.start();
    supplies.init();
}

void GameMatch::setProcess() {
    // The checks run in order and the first match wins; a config that is none of the three gets
    // the chicken process. Only the team branch sets up teams.
    if (config.isTeam()) {
        Process = makeTeamProcess(*this);
        teamManager.InitTeams();
    } else if (config.isPersonal()) {
        Process = makePersonalProcess(*this);
    } else if (config.isPvp()) {
        Process = makePvpProcess(*this);
    } else {
        Process = makeChickenProcess(*this);
    }
}

void GameMatch::onTick(Ticks ticks) {
    // Stored first, so that whatever runs later in this tick reads the current count.
    curTick = ticks;
    Process->onTick(ticks);
    skills.onTick(ticks);
    deBuffs.onTick(ticks);
    enterRoom.tryQueueEnterRoom();
    checkPlayerOnline();
}

void GameMatch::checkPlayerOnline() {
    // Tick 119 leaves a remainder of 59 and returns; tick 120 leaves 0 and records progress for
    // those present.
    if (curTick % onlinePeriod != 0) return;
    for (const auto& player : players.all()) {
        player->taskController.packingProgressData(*player, TaskType::Online, gameType);
    }
}

void GameMatch::onPlayerQuit(GamePlayer& player) {
    Process->onPlayerQuit(player);
}

void GameMatch::stopTimeTask() {
    gameTimeTask.pureStop();
}

} // namespace gamelayer::g1043
