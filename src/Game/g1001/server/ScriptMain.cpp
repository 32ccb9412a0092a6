// How the mode plugs into a room.

#include "engine_server/ScriptMain.h"

#include "Game/g1001/server/GameMatch.h"
#include "host/EventBus.h"
#include "host/server/PlatformApi.h"
#include "host/server/WorldBlocks.h"

namespace gamelayer::g1001 {

ModeEntry serverMode() {
    return ScriptMain<GameMatch>::entry("g1001", "Chest survival: loot, fight alone, be the last one alive");
}

void GameMatch::registerListeners() {
    ArenaListener<GameMatch, GamePlayer>{room, *this}
        .onLogin(&GameMatch::onPlayerLogin)
        .onReady(&GameMatch::onPlayerReady)
        .allowMoveWhile(opening.allowMove())
        .onHurt(&GameMatch::onPlayerHurt)
        .onDie(&GameMatch::onPlayerDie)
        .onRespawn(&GameMatch::onPlayerRespawn)
        .onLogout(&GameMatch::onPlayerQuit);
    room.events().registerCallBack<host::BlockBreakEvent>([](Rakssid, int, Vector3i) { return false; });
    room.events().registerCallBack<host::WatchAdvertFinishedEvent>(
        [this](Rakssid rakssid, int advertType, std::string_view, int code) {
            if (const auto player = players.byRakssid(rakssid))
                adverts.onWatchAdvertFinished(*player, advertType, code);
        });
}

} // namespace gamelayer::g1001
