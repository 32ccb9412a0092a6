// How the mode plugs into a room.

#include "engine_server/ScriptMain.h"

#include "Game/g1009/server/GameMatch.h"
#include "host/EventBus.h"
#include "host/server/DroppedItems.h"
#include "host/server/PlayerItems.h"
#include "host/server/ShopApi.h"

namespace gamelayer::g1009 {

using common::ArenaListener;

using namespace host;

ModeEntry serverMode() {
    return ScriptMain<GameMatch>::entry("g1009", "Hidden roles: murderers, a sheriff and civilians, round after round");
}

// Ties the match to the room: the arena listener hands each kind of player event to its handler
// here, and a respawn gets an empty one, as nothing follows from it. The bus callbacks keep
// `this`, so the match must live as long as these events can be raised.
void GameMatch::registerListeners() {
    ArenaListener<GameMatch, GamePlayer>{room, *this}
        .onLogin(&GameMatch::onPlayerLogin)
        .onLogout(&GameMatch::onPlayerQuit)
        .onReady(&GameMatch::onPlayerReady)
        .onRespawn([](GameMatch*, GamePlayer&) {})
        .onHurt(&GameMatch::onPlayerHurt)
        .onDie(&GameMatch::onPlayerDie);

    EventBus& events = room.events();
    events.registerCallBack<PlayerChangeItemInHandEvent>([this](Rakssid rakssid, int itemId, int) {
        // An event from somebody who is not among the players changes nothing.
        if (const auto player = players.byRakssid(rakssid)) player->onHandItemId = itemId;
    });
    events.registerCallBack<PlayerBuyCommodityEvent>(
        [this](Rakssid buyer, int, const CommodityInfo&, CommodityAttributes&, PurchaseMessage& msg) {
            // The answer goes back to whoever raised the event, and `msg` is passed on by
            // reference so that a refusal can say why.
            return onPlayerBuyCommodity(buyer, msg);
        });
    // Nothing that a game behaviour would drop, such as a broken block, appears; the scene's own drops do.
    events.registerCallBack<EntityItemSpawnEvent>([](int, int, std::string_view) { return false; });
}

} // namespace gamelayer::g1009
