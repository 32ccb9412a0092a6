// How the mode plugs into a room.

#include "engine_server/ScriptMain.h"

#include "Game/g1005/server/GameMatch.h"
#include "host/EventBus.h"
#include "host/server/ItemApi.h"
#include "host/server/WorldBlocks.h"

namespace gamelayer::g1005 {

using common::ArenaListener;

using namespace host;

// The entry binds GameMatch to the name "g1005", the same name under which the tests open a room
// of this mode.
ModeEntry serverMode() {
    return ScriptMain<GameMatch>::entry(
        "g1005", "Flag war: two teams set each other's flags on their own platforms, in endless rounds");
}

// The callbacks below keep a bare pointer to this match, so it must stay at its address for as
// long as the room can raise these events.
void GameMatch::registerListeners() {
    ArenaListener<GameMatch, GamePlayer>{room, *this}
        .onLogin(&GameMatch::onPlayerLogin)
        .onReady(&GameMatch::onPlayerReady)
        .onRespawn(&GameMatch::onPlayerRespawn)
        .onHurt(&GameMatch::onPlayerHurt)
        .onDie(&GameMatch::onPlayerDie)
        .onMove(&GameMatch::onPlayerMove)
        .onLogout(&GameMatch::onPlayerQuit);

    EventBus& events = room.events();
    // The answer of the match goes back to the host: false refuses the break, and likewise the
    // placing below.
    events.registerCallBack<BlockBreakEvent>(
        [this](Rakssid, int, Vector3i position) { return onBlockBreak(position); });
    events.registerCallBack<PlayerPlaceBlockEvent>([this](Rakssid rakssid, int itemId, int meta, Vector3i position) {
        return onBlockPlace(rakssid, itemId, meta, position);
    });
    // The attributes come by reference, so clearing the flag changes the explosion itself. TNT
    // leaves blocks standing in every phase, since no state of the match is asked.
    events.registerCallBack<BlockTNTExplodeEvent>([](EntityId, const Vector3&, ExplosionAttributes& attributes) {
        attributes.isBreakBlock = false;
        return false;
    });
    // This handler returns nothing, so it can fill the chest but not keep it shut.
    events.registerCallBack<ChestOpenEvent>(
        [this](Vector3i position, ChestInventory& chest, Rakssid) { onChestOpen(position, chest); });
    // Only the player and the position of the chest reach the match; the five numbers between them
    // play no part in the answer.
    events.registerCallBack<PlayerExchangeItemEvent>(
        [this](Rakssid rakssid, int, int, int, int, int, const Vector3i& chestPos) {
            return onPlayerExchangeItem(rakssid, chestPos);
        });
}

} // namespace gamelayer::g1005
