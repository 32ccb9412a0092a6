// How the mode plugs into a room.

#include "engine_server/ScriptMain.h"

#include "Game/g1010/server/GameMatch.h"
#include "host/EventBus.h"
#include "host/server/WorldBlocks.h"

namespace gamelayer::g1010 {

using common::ArenaListener;

using namespace host;

ModeEntry serverMode() {
    return ScriptMain<GameMatch>::entry("g1010", "Vanishing floor: keep running, and last the longest");
}

// Connects the players' events to the match's own handlers, then answers the two block events on
// the spot.
void GameMatch::registerListeners() {
    ArenaListener<GameMatch, GamePlayer>{room, *this}
        .onLogin(&GameMatch::onPlayerLogin)
        .onReady(&GameMatch::onPlayerReady)
        .onMove(&GameMatch::onPlayerMove)
        .onHurt(&GameMatch::onPlayerHurt)
        .onDie(&GameMatch::onPlayerDie)
        .onLogout(&GameMatch::onPlayerQuit);

    EventBus& events = room.events();
    // The answer false refuses the action, so a player cannot break the floor by hand.
    events.registerCallBack<BlockBreakEvent>([](Rakssid, int, Vector3i) { return false; });
    // Placing is refused as well, whatever the item or the position, so nobody can patch the
    // floor.
    events.registerCallBack<PlayerPlaceBlockEvent>([](Rakssid, int, int, Vector3i) { return false; });
}

} // namespace gamelayer::g1010
