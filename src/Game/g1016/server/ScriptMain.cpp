// How the mode plugs into a room.

#include "engine_server/ScriptMain.h"

#include "Game/common/match/ArenaListener.h"
#include "Game/common/shop/CoinGoods.h"
#include "Game/common/world/WorldRules.h"
#include "Game/g1016/server/GameMatch.h"
#include "host/EventBus.h"
#include "host/server/AircraftApi.h"
#include "host/server/ItemApi.h"
#include "host/server/ShopApi.h"
#include "host/server/World.h"

namespace gamelayer::g1016 {

using common::ArenaListener;
using common::Hit;

using namespace host;

ModeEntry serverMode() {
    return ScriptMain<GameMatch>::entry(
        "g1016", "Battle royale: jump from the aircraft, loot, and be the last one alive in the shrinking zone");
}

// The callbacks keep only the match and look the players up at each event, so none of them holds
// on to a player who has left.
void GameMatch::registerListeners() {
    // Nobody is hurt before the start; after the end hits go on landing.
    ArenaListener<GameMatch, GamePlayer>{room, *this}
        .onLogin(&GameMatch::onPlayerLogin)
        .onLogout(&GameMatch::onPlayerQuit)
        .onReady(&GameMatch::onPlayerReady)
        .onHurt([](GameMatch* match, const Hit<GamePlayer>&) { return match->hasStartGame; });
    room.baseListener().registerCallBack<PlayerDieEvent>([this](PlayerEntity& body, bool, PlayerEntity* source) {
        const auto dead = players.byEntity(&body);
        const auto killer = players.byEntity(source);
        // A player who kills himself counts as having no killer, so he cannot earn a kill by it. A
        // source that is no registered player gives null as well.
        return onPlayerDied(dead.get(), killer != dead ? killer.get() : nullptr);
    });

    EventBus& events = room.events();
    events.registerCallBack<AircraftMoveEvent>([this](EntityId, const Vector3& pos) { onAircraftMove(pos); });
    // The opener is not passed on: what a chest shows depends on its block, not on who opens it.
    events.registerCallBack<ChestOpenEvent>(
        [this](Vector3i pos, ChestInventory& inv, Rakssid) { chests.onChestOpen(pos, inv); });
    // Being registered is the sole condition here; price and goods are not looked at.
    events.registerCallBack<PlayerBuyGoodsEvent>(
        [this](Rakssid buyer, int, int, PurchaseMessage&, bool) { return players.byRakssid(buyer) != nullptr; });
    events.registerCallBack<PlayerBuyCommodityEvent>(
        [this](Rakssid buyer, int, const CommodityInfo& goods, CommodityAttributes& attr, PurchaseMessage&) {
            // A buyer who is not registered is refused before any goods are handled. For a
            // registered one the answer is true whatever `buyCoinGoods` does, as its outcome is
            // not read here.
            const auto player = players.byRakssid(buyer);
            if (!player) return false;
            common::buyCoinGoods(*player, goods, attr);
            return true;
        });
    events.registerCallBack<PlayerCloseContainerEvent>([](Rakssid, const Vector3i&) { return false; });
    common::refuseGlassBottles(events);
    common::keepWorldBlocks(events);
}

} // namespace gamelayer::g1016
