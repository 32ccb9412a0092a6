// How the mode plugs into a room.

#include "engine_server/ScriptMain.h"

#include "Game/g1001/server/GameMatch.h"
#include "host/EventBus.h"
#include "host/server/WorldBlocks.h"

namespace gamelayer::g1001 {

using common::ArenaListener;

using namespace host;

// The match class is the template argument, so the engine can build one for each room.
ModeEntry serverMode() {
    return ScriptMain<GameMatch>::entry("g1001", "Chest survival: loot, fight alone, be the last one alive");
}

// Runs last in the constructor, when all that the handlers use is built and the chests are filled.
// As a member it can name the private handlers.
void GameMatch::registerListeners() {
    ArenaListener<GameMatch, GamePlayer>{room, *this}
        .onLogin(&GameMatch::onPlayerLogin)
        .onReady(&GameMatch::onPlayerReady)
        .allowMoveWhile(phases.allowMove())
        .onHurt(&GameMatch::onPlayerHurt)
        .onDie(&GameMatch::onPlayerDie)
        .onRespawn(&GameMatch::onPlayerRespawn)
        .onLogout(&GameMatch::onPlayerQuit);

    // Unlike keepWorldBlocks this refuses breaking alone.
    room.events().registerCallBack<BlockBreakEvent>([](Rakssid, int, Vector3i) { return false; });
}

} // namespace gamelayer::g1001
