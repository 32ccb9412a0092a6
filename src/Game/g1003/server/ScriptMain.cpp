// How the mode plugs into a room.

#include "engine_server/ScriptMain.h"

#include "Game/g1003/server/GameMatch.h"
#include "host/EventBus.h"
#include "host/server/WorldBlocks.h"

namespace gamelayer::g1003 {

using common::ArenaListener;

using namespace host;

ModeEntry serverMode() {
    return ScriptMain<GameMatch>::entry("g1003", "Team chest survival: up to six teams, the last one left wins");
}

// The constructor calls this last, when the members behind the handlers are built. `onDie` is not
// registered here: it is reached through `respawns`.
void GameMatch::registerListeners() {
    ArenaListener<GameMatch, GamePlayer>{room, *this}
        .onLogin(&GameMatch::onPlayerLogin)
        .onReady(&GameMatch::onPlayerReady)
        .allowMoveWhile(phases.allowMove())
        .onHurt(&GameMatch::onPlayerHurt)
        .onDie(&GameMatch::onPlayerDie)
        .onRespawn(&GameMatch::onPlayerRespawn)
        .onLogout(&GameMatch::onPlayerQuit);

    // The answer is false in every phase and for every block, so players can break nothing, chests
    // included.
    room.events().registerCallBack<BlockBreakEvent>([](Rakssid, int, Vector3i) { return false; });
}

} // namespace gamelayer::g1003
