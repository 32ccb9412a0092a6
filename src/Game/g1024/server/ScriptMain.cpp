// How the mining match plugs into a room: the framework's callbacks, the host's requests and the rules of blocks and
// items.

#include "engine_server/ScriptMain.h"

#include "Game/g1024/server/GameMatch.h"
#include "engine_server/GameEvents.h"
#include "engine_server/world/EngineWorld.h"
#include "host/EventBus.h"
#include "host/server/DroppedItems.h"
#include "host/server/HostApi.h"
#include "host/server/NpcEntity.h"
#include "host/server/PlayerEntity.h"
#include "host/server/PlayerItems.h"
#include "host/server/RulesApi.h"
#include "host/server/Wallet.h"
#include "host/server/WorldBlocks.h"

namespace gamelayer::g1024 {

using namespace host;

namespace {

/// The night vision of a miner, after every spawn.
constexpr NightVision nightVision = 43200;

} // namespace

ModeEntry serverMode() {
    return ScriptMain<GameMatch>::entry("g1024",
                                        "Four-team mining: mine ore, fill the team's store, carry the jewel "
                                        "to the team's statue");
}

void GameMatch::onLoad(Room& room) {
    auto& rules = room.host().require<RulesApi>();
    rules.setBreakBlockSoon(false);
    rules.setCanDamageItem(false);
    rules.setHideClouds(true);
}

// Ties the framework's callbacks and the host's events to the match. The handlers hold a bare
// pointer to the match, so it must live as long as they can be called. Where a handler returns a
// value, that is the answer to the host, so a changed return changes the rule.
void GameMatch::registerListeners() {
    BaseListener& listener = room.baseListener();
    listener.registerCallBack<PlayerLoginEvent>([this](const ClientPeerPtr& peer) { return onPlayerLogin(peer); });
    // The framework hands over its base player, and the conversion gives back the miner that the
    // login made.
    listener.registerCallBack<PlayerLogoutEvent>(
        [this](BasePlayer& player) { onPlayerQuit(Players<GamePlayer>::of(player)); });
    listener.registerCallBack<PlayerReadyEvent>([this](BasePlayer& player) {
        onPlayerReady(Players<GamePlayer>::of(player));
        // Returned both here and on respawn, so that the effect is there after each.
        return nightVision;
    });
    listener.registerCallBack<PlayerRespawnEvent>([this](BasePlayer& player) {
        onPlayerRespawn(Players<GamePlayer>::of(player));
        return nightVision;
    });
    listener.registerCallBack<PlayerAttackedEvent>(
        [this](PlayerEntity& hurt, PlayerEntity* attacker, std::string_view damageType, double& damage) {
            // The damage is passed on by reference, so the amount that onPlayerHurt writes reaches
            // the host; false cancels the hurt.
            return onPlayerHurt(hurt, attacker, damageType, damage);
        });
    listener.registerCallBack<PlayerDieEvent>([this](PlayerEntity& dead, bool, PlayerEntity* killer) {
        onPlayerDie(dead, killer);
        return true;
    });
    listener.registerCallBack<PlayerMoveEvent>([this](PlayerEntity& body, const Vector3& to) {
        onPlayerMove(body, to);
        return true;
    });

    EventBus& events = room.events();
    // False refuses the drop: a pickaxe on the no-drop list stays in the hand, while an ingot may
    // be thrown away.
    events.registerCallBack<PlayerDropItemEvent>([this](Rakssid, int itemId, int) { return !config.isNoDrop(itemId); });
    events.registerCallBack<PlayerCurrencyChangeEvent>([this](Rakssid rakssid, double) {
        // The event's own amount is ignored, since onMoneyChange reads the currency afresh. A
        // player who is no longer registered is skipped.
        if (const auto player = players.byRakssid(rakssid)) player->onMoneyChange();
    });
    events.registerCallBack<PlayerAttackActorNpcEvent>(
        [this](Rakssid rakssid, EntityId npc) { onHitActorNpc(rakssid, npc); });
    events.registerCallBack<PlayerAttackSessionNpcEvent>(
        [this](Rakssid rakssid, EntityId npc) { onHitSessionNpc(rakssid, npc); });
    // The id names the row that was clicked, but the purchase raises the tool by one level
    // whichever row it is.
    events.registerCallBack<PlayerBuyUpgradePropEvent>(
        [this](Rakssid rakssid, int id, PurchaseMessage&) { onBuyUpgradeProp(rakssid, id); });

    events.registerCallBack<BlockStartBreakEvent>(
        [this](Rakssid rakssid, int blockId, Vector3i position) { onBlockStartBreak(rakssid, blockId, position); });
    events.registerCallBack<BlockAbortBreakEvent>(
        [this](Rakssid rakssid, int blockId, Vector3i position) { onBlockStartBreak(rakssid, blockId, position); });
    // The answer decides whether the block goes: ore of 2 hit points under blows of 1 answers
    // false at the first and true at the second.
    events.registerCallBack<BlockBreakEvent>(
        [this](Rakssid rakssid, int blockId, Vector3i position) { return onBlockBreak(rakssid, blockId, position); });
    events.registerCallBack<PlayerPlaceBlockEvent>([](Rakssid, int, int, Vector3i) { return true; });
    // No explosion breaks a block.
    events.registerCallBack<BlockTNTExplodeEvent>([](EntityId, const Vector3&, ExplosionAttributes& attributes) {
        // The attributes are the host's own, passed by reference, so clearing the flag here is
        // what spares the blocks.
        attributes.isBreakBlock = false;
        return false;
    });
    // A broken block drops nothing, and an item that cannot be dropped never lies in the world.
    events.registerCallBack<EntityItemSpawnEvent>([this](int itemId, int, std::string_view behavior) {
        // Mined ore goes straight into the miner's inventory, so a drop from the broken block
        // would give it twice. Both conditions must hold: an ingot thrown away may lie in the
        // world, a jewel item may not, whatever made it appear.
        return behavior != EntityItemSpawnEvent::brokenBlock && !config.isNoDrop(itemId);
    });
}

} // namespace gamelayer::g1024
