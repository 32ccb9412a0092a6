/*
 * Sets up the hall in its constructor and then runs it from a one-second task. Each tick stores
 * its number, refreshes the boards if due, and hands over to the manager.
 */
#include "Game/g1032/server/GameMatch.h"

#include "Game/common/gunhall/HallBoards.h"
#include "engine_server/GameServer.h"
#include "engine_server/player/PlayerManager.h"
#include "engine_server/world/EngineWorld.h"
#include "host/server/HostApi.h"
#include "host/server/SortedSetApi.h"

namespace gamelayer::g1032 {
namespace {

constexpr int maxPlayers = 100;
constexpr Ticks rankRefreshPeriod = 300;

} // namespace

GameMatch::GameMatch(Room& matchRoom, const Field& configFile)
    : room(matchRoom),
      rankNpcs(room, common::hallBoardOptions()),
      gameTimeTask(room, [this](Ticks ticks) { onTick(ticks); }) {
    registerListeners();
    // Tables come before the task starts, so no tick meets half-read settings; the shop and spawn
    // point below also need them.
    config.init(*this, configFile);
    initMatch();
    config.shop.prepareShop(room.engineWorld());
    room.gameServer().setInitPos(config.initPos);
    room.engineWorld().stopWorldTime();
    auto& sortedSets = room.host().require<host::SortedSetApi>();
    sortedSets.startRedisDBService();
    sortedSets.setRedisDBHost(common::hallBoardStore);
    rankNpcs.setZExpireat();
    // Fills the boards at once, since the periodic refresh waits for a tick divisible by 300 with
    // somebody present.
    rankNpcs.updateRank();
    room.playerManager().setMaxPlayer(maxPlayers);
}

UnixTime GameMatch::now() const {
    return room.clock().now();
}

void GameMatch::onTick(Ticks ticks) {
    curTick = ticks;
    ifUpdateRank();
    manager.onTick(ticks);
}

void GameMatch::ifUpdateRank() const {
    if (curTick % rankRefreshPeriod == 0 && room.playerManager().isPlayerExists()) rankNpcs.updateRank();
}

} // namespace gamelayer::g1032
