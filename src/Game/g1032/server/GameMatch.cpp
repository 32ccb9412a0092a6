#include "Game/g1032/server/GameMatch.h"

#include "engine_server/GameServer.h"
#include "engine_server/player/PlayerManager.h"
#include "engine_server/world/EngineWorld.h"
#include "host/server/HostApi.h"
#include "host/server/SortedSetApi.h"

namespace gamelayer::g1032 {
namespace {

/// The hall's boards: the week's kills of the matches, and last week's under the same key.
common::RankNpcOptions rankOptions() {
    constexpr int aWeek = 604800;
    return {.keyPrefix = std::string{gameType},
            .fixedKey = "score",
            .second = common::SecondBoard::LastWeek,
            .top = 10,
            // A week's key lives through the next week, when it is shown as last week's.
            .weekExpiryDelay = aWeek,
            .subType = false,
            .repliesToEveryBoard = true};
}

/// The store host of the leaderboards.
constexpr int rankStoreHost = 1;
constexpr int maxPlayers = 100;
constexpr Ticks rankRefreshPeriod = 300;

} // namespace

GameMatch::GameMatch(Room& matchRoom, const Field& configFile)
    : room(matchRoom), rankNpcs(room, rankOptions()), gameTimeTask(room, [this](Ticks ticks) { onTick(ticks); }) {
    registerListeners();
    config.init(*this, configFile);
    initMatch();
    config.shop.prepareShop(room.engineWorld());
    room.gameServer().setInitPos(config.initPos);
    room.engineWorld().stopWorldTime();
    auto& sortedSets = room.host().require<host::SortedSetApi>();
    sortedSets.startRedisDBService();
    sortedSets.setRedisDBHost(rankStoreHost);
    rankNpcs.setZExpireat();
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
