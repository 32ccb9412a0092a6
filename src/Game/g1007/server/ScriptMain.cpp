// How the mode plugs into a room.

#include "engine_server/ScriptMain.h"

#include "Game/g1007/server/GameMatch.h"
#include "host/EventBus.h"
#include "host/server/Projectiles.h"
#include "host/server/WorldBlocks.h"

namespace gamelayer::g1007 {

using common::ArenaListener;

using namespace host;

ModeEntry serverMode() {
    return ScriptMain<GameMatch>::entry("g1007", "Arrow floor: shoot the floor away under the others");
}

void GameMatch::registerListeners() {
    ArenaListener<GameMatch, GamePlayer>{room, *this}
        .onLogin(&GameMatch::onPlayerLogin)
        .onReady(&GameMatch::onPlayerReady)
        .onHurt(&GameMatch::onPlayerHurt)
        // Here a killer counts even if the host does not call the death a kill.
        .onDieByAnyHit(&GameMatch::onPlayerDie)
        .onLogout(&GameMatch::onPlayerQuit);

    EventBus& events = room.events();
    events.registerCallBack<BlockBreakEvent>([](Rakssid, int, Vector3i) { return false; });
    events.registerCallBack<PlayerPlaceBlockEvent>([](Rakssid, int, int, Vector3i) { return false; });
    events.registerCallBack<PlayerUseThrowableItemEvent>([this](int) { return phases.hasStartGame(); });
    events.registerCallBack<EntityHitEvent>(
        [this](int itemId, const Vector3& position, EntityId) { onEntityHit(itemId, position); });
}

} // namespace gamelayer::g1007
