// How the mode plugs into a room.

#include "engine_server/ScriptMain.h"

#include "Game/g1012/server/GameMatch.h"
#include "host/EventBus.h"
#include "host/server/Projectiles.h"
#include "host/server/WorldBlocks.h"

namespace gamelayer::g1012 {

using common::ArenaListener;

using namespace host;

ModeEntry serverMode() {
    return ScriptMain<GameMatch>::entry("g1012", "Snowball deathmatch: dig, throw, come back, reach the kill target");
}

// The callbacks hold a pointer to this match, so it must stay in place for as long as they can
// run. The constructor calls this last, when the members they use are built.
void GameMatch::registerListeners() {
    ArenaListener<GameMatch, GamePlayer>{room, *this}
        .onLogin(&GameMatch::onPlayerLogin)
        .onReady(&GameMatch::onPlayerReady)
        .onHurt(&GameMatch::onPlayerHurt)
        .onDie(&GameMatch::onPlayerDie)
        .onRespawn(&GameMatch::onPlayerRespawn)
        .onLogout(&GameMatch::onPlayerQuit);

    EventBus& events = room.events();
    events.registerCallBack<BlockBreakEvent>(std::bind_front(&GameMatch::onBlockBreak, this));
    // Nothing can be placed before the start. After it, the field decides by player, item and
    // position.
    events.registerCallBack<PlayerPlaceBlockEvent>([this](Rakssid rakssid, int itemId, int, Vector3i position) {
        return phases.hasStartGame() && field.mayPlace(rakssid, itemId, position);
    });
    // Keeps snowballs from being thrown during the preparation.
    events.registerCallBack<PlayerUseThrowableItemEvent>([this](int) { return phases.hasStartGame(); });
    // Explosions leave the terrain whole, since the flag is switched off through the reference.
    // Players still get hurt, because onPlayerHurt() lets explosion damage pass.
    events.registerCallBack<BlockTNTExplodeEvent>([](EntityId, const Vector3&, ExplosionAttributes& explosion) {
        explosion.isBreakBlock = false;
        return false;
    });
}

} // namespace gamelayer::g1012
