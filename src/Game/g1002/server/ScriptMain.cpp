// How the mode plugs into a room.

#include "engine_server/ScriptMain.h"

#include "Game/g1002/server/GameMatch.h"
#include "engine_base/define/BlockID.h"
#include "host/EventBus.h"
#include "host/server/WorldBlocks.h"

namespace gamelayer::g1002 {

using common::ArenaListener;

using namespace host;

ModeEntry serverMode() {
    return ScriptMain<GameMatch>::entry("g1002", "Sky islands: break out of your cage, be the last one alive");
}

// The constructor calls this as its last step, because the handlers use members that must be built
// by then.
void GameMatch::registerListeners() {
    ArenaListener<GameMatch, GamePlayer>{room, *this}
        .onLogin(&GameMatch::onPlayerLogin)
        .onReady(&GameMatch::onPlayerReady)
        .allowMoveWhile(phases.allowMove())
        .onHurt(&GameMatch::onPlayerHurt)
        .onDie(&GameMatch::onPlayerDie)
        .onRespawn(&GameMatch::onPlayerRespawn)
        .onLogout(&GameMatch::onPlayerQuit);

    // A block breaks only if this returns true, so combat must be open and the block must not be a
    // chest. While the players still loot, even plain ground holds.
    room.events().registerCallBack<BlockBreakEvent>(
        [this](Rakssid, int blockId, Vector3i) { return phases.allowPvp() && blockId != BlockID::CHEST; });
}

} // namespace gamelayer::g1002
