// How the mode plugs into a room.

#include "engine_server/ScriptMain.h"

#include "Game/g1011/server/GameMatch.h"
#include "engine_base/define/ItemID.h"
#include "host/EventBus.h"
#include "host/server/DroppedItems.h"
#include "host/server/Projectiles.h"
#include "host/server/WorldBlocks.h"

namespace gamelayer::g1011 {

using common::ArenaListener;

using namespace host;

ModeEntry serverMode() {
    return ScriptMain<GameMatch>::entry("g1011", "Team snowball battle: shoot the other teams out from your own side");
}

// Player events go to the match's handlers through the listener. The block, throw and drop events
// are answered here, and there the answer false refuses what the host was about to do.
void GameMatch::registerListeners() {
    ArenaListener<GameMatch, GamePlayer>{room, *this}
        .onLogin(&GameMatch::onPlayerLogin)
        .onReady(&GameMatch::onPlayerReady)
        .onMove(&GameMatch::onPlayerMove)
        .onHurt(&GameMatch::onPlayerHurt)
        .onDie(&GameMatch::onPlayerDie)
        .onLogout(&GameMatch::onPlayerQuit);

    EventBus& events = room.events();
    events.registerCallBack<BlockBreakEvent>([this](Rakssid, int, Vector3i) { return config.snowball.enableBreak; });
    // Building needs a started match and also the field's consent, which depends on the player,
    // the item and the position.
    events.registerCallBack<PlayerPlaceBlockEvent>([this](Rakssid rakssid, int itemId, int, Vector3i position) {
        return phases.hasStartGame() && field.mayPlace(rakssid, itemId, position);
    });
    events.registerCallBack<PlayerUseThrowableItemEvent>([this](int) { return phases.hasStartGame(); });
    events.registerCallBack<EntityHitEvent>([this](int itemId, const Vector3& position, EntityId) {
        // Arrows and other items leave the blocks alone, and so does a snowball that lands before
        // play has started.
        if (phases.hasStartGame() && itemId == ItemID::SNOWBALL) obstacles.onSnowballHit(position);
    });
    // A broken block leaves no item behind, while items that appear for another reason, such as a
    // drop, are let through.
    events.registerCallBack<EntityItemSpawnEvent>(
        [](int, int, std::string_view behavior) { return behavior != EntityItemSpawnEvent::brokenBlock; });
}

} // namespace gamelayer::g1011
