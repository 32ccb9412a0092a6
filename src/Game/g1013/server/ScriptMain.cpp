// How the mode plugs into a room.

#include "engine_server/ScriptMain.h"

#include "Game/g1013/server/GameMatch.h"
#include "host/EventBus.h"
#include "host/server/DroppedItems.h"
#include "host/server/SkillApi.h"
#include "host/server/World.h"
#include "host/server/WorldBlocks.h"

namespace gamelayer::g1013 {

using common::ArenaListener;

using namespace host;

ModeEntry serverMode() {
    return ScriptMain<GameMatch>::entry(
        "g1013", "Infection: zombies infect the soldiers they kill, and the last soldier becomes the hunter");
}

// Connects the host's events to this match. The callbacks hold the bare this pointer, so the match
// has to live for as long as they can be called.
void GameMatch::registerListeners() {
    ArenaListener<GameMatch, GamePlayer>{room, *this}
        .onLogin(&GameMatch::onPlayerLogin)
        .onLogout(&GameMatch::onPlayerQuit)
        .onReady(&GameMatch::onPlayerReady)
        .onRespawn([](GameMatch*, GamePlayer&) {})
        .onHurt(&GameMatch::onPlayerHurt);
    // A death that infects is cancelled: he goes on as a zombie.
    room.baseListener().registerCallBack<PlayerDieEvent>(
        [this](PlayerEntity& body, bool isKilledByPlayer, PlayerEntity* source) {
            // A body that is no player of this match is let through without further rules; for the
            // others onPlayerDied() gives the answer.
            const auto dead = players.byEntity(&body);
            if (!dead) return true;
            // The source is looked up only for a kill by a player. Someone who killed himself is
            // passed on without a killer, so he cannot count as his own infector.
            const auto killer = players.byEntity(isKilledByPlayer ? source : nullptr);
            return onPlayerDied(*dead, killer != dead ? killer.get() : nullptr);
        });

    EventBus& events = room.events();
    events.registerCallBack<PlayerSkillTypeEvent>([this](Rakssid rakssid, int skillType, bool skillStatus) {
        onPlayerSkillType(rakssid, skillType, skillStatus);
    });
    events.registerCallBack<PlayerPickupItemEvent>([this](Rakssid rakssid, int, int, EntityId) {
        const auto player = players.byRakssid(rakssid);
        // Zombies pick up nothing. Players of another role may, and so may somebody whom the match
        // does not know.
        return !player || player->role != ROLE_ZOMBIE;
    });
    events.registerCallBack<PlayerBuyGoodsEvent>(
        [this](Rakssid buyer, int, int, PurchaseMessage& msg, bool) { return onPlayerBuyGoods(buyer, msg); });
    // Nobody changes the world's blocks, and explosions break none.
    events.registerCallBack<BlockBreakEvent>([](Rakssid, int, const Vector3i&) { return false; });
    events.registerCallBack<PlayerPlaceBlockEvent>([](Rakssid, int, int, const Vector3i&) { return false; });
    events.registerCallBack<BlockTNTExplodeEvent>([](EntityId, const Vector3&, ExplosionAttributes& attr) {
        attr.isBreakBlock = false;
        return false;
    });
}

} // namespace gamelayer::g1013
