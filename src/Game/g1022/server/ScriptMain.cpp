// How capture the flag plugs into a room: the framework's callbacks, the host's requests and the rules of blocks and
// items.

#include "engine_server/ScriptMain.h"

#include "Game/g1022/server/GameMatch.h"
#include "engine_server/documents/DBManager.h"
#include "host/EventBus.h"
#include "host/server/DialogApi.h"
#include "host/server/DroppedItems.h"
#include "host/server/HostApi.h"
#include "host/server/ItemSkillApi.h"
#include "host/server/NpcEntity.h"
#include "host/server/PlayerEntity.h"
#include "host/server/PlayerItems.h"
#include "host/server/RulesApi.h"
#include "host/server/Wallet.h"
#include "host/server/WorldBlocks.h"

namespace gamelayer::g1022 {

using namespace host;

namespace {

/// The night vision of a player, after every spawn.
constexpr NightVision nightVision = 43200;

} // namespace

ModeEntry serverMode() {
    return ScriptMain<GameMatch>::entry("g1022",
                                        "Capture the flag with classes and skills: take the enemy flags to your "
                                        "team's stations, match after match");
}

// Sets the host's rules for the whole room, before any match starts.
void GameMatch::onLoad(Room& room) {
    auto& rules = room.host().require<RulesApi>();
    rules.setBreakBlockSoon(false);
    rules.setCanDamageItem(false);
    rules.setAttackCoefficientX(0.0);
    rules.setNeedFoodStats(false);
    // onPlayerReady reads this document and relies on its being loaded by then; without the key
    // here it could not count on that.
    room.dbManager().addMustLoadSubKey(PLAYER_DATA);
}

// Most callbacks hold a bare pointer to the match, so it must live as long as they can be called.
// The base listener hands over a player, which is turned into a GamePlayer; the event bus gives a
// Rakssid, which the handlers look up and which may belong to nobody.
void GameMatch::registerListeners() {
    // The save function needs nothing of the match: the player writes his own document, and
    // immediate is passed on to him.
    room.dbManager().setPlayerDBSaveFunction(
        [](BasePlayer& player, bool immediate) { Players<GamePlayer>::of(player).savePlayerData(immediate); });

    BaseListener& listener = room.baseListener();
    listener.registerCallBack<PlayerLoginEvent>([this](const ClientPeerPtr& peer) { return onPlayerLogin(peer); });
    listener.registerCallBack<PlayerLogoutEvent>(
        [this](BasePlayer& player) { onPlayerQuit(Players<GamePlayer>::of(player)); });
    // Ready and respawn both answer with the night vision, so it is given again after each death
    // and not just on arrival.
    listener.registerCallBack<PlayerReadyEvent>([this](BasePlayer& player) {
        onPlayerReady(Players<GamePlayer>::of(player));
        return nightVision;
    });
    listener.registerCallBack<PlayerRespawnEvent>([this](BasePlayer& player) {
        onPlayerRespawn(Players<GamePlayer>::of(player));
        return nightVision;
    });
    // The document's name is ignored and whatever arrives is read as the player data. A second
    // document would need a test of the name here.
    listener.registerCallBack<GetDataFromDBEvent>([](BasePlayer& player, const std::string&, Object& data) {
        Players<GamePlayer>::of(player).initDataFromDB(data);
    });
    // The answer is true whatever the areas did, so gates, pools and stations act on a step
    // without refusing it.
    listener.registerCallBack<PlayerMoveEvent>([this](PlayerEntity& body, const Vector3& to) {
        onPlayerMove(body, to);
        return true;
    });
    // damage is a reference, so the figure that onPlayerHurt writes goes back to the host along
    // with its answer.
    listener.registerCallBack<PlayerAttackedEvent>(
        [this](PlayerEntity& hurt, PlayerEntity* attacker, std::string_view, double& damage) {
            return onPlayerHurt(hurt, attacker, damage);
        });
    listener.registerCallBack<PlayerDieEvent>([this](PlayerEntity& dead, bool, PlayerEntity* killer) {
        onPlayerDie(dead, killer);
        return true;
    });

    EventBus& events = room.events();
    events.registerCallBack<PlayerAttackActorNpcEvent>(
        [this](Rakssid rakssid, EntityId npc) { onHitActorNpc(rakssid, npc); });
    events.registerCallBack<PlayerDropItemEvent>([](Rakssid, int, int) { return false; });
    // The item must be in the player's hands already, because the handler takes it away again;
    // hence the event for the end of a pick-up.
    events.registerCallBack<PlayerPickupItemEndEvent>(
        [this](Rakssid rakssid, int itemId, int count) { onPickupItem(rakssid, itemId, count); });
    // The amount is not used: the player is only told that his currency changed.
    events.registerCallBack<PlayerCurrencyChangeEvent>([this](Rakssid rakssid, double) {
        if (const auto player = players.byRakssid(rakssid)) player->onMoneyChange();
    });
    // The purchase message is left as it came; onBuyFashion settles the purchase and answers the
    // player itself.
    events.registerCallBack<PlayerBuySwitchablePropEvent>(
        [this](Rakssid rakssid, int propId, PurchaseMessage&) { onBuyFashion(rakssid, propId); });
    // Brings back the answer to the class dialog that onHitActorNpc opened.
    events.registerCallBack<CustomTipMsgEvent>(
        [this](Rakssid rakssid, std::string_view extra, bool isRight) { onCustomTipMsg(rakssid, extra, isRight); });
    registerItemListeners();
}

void GameMatch::registerItemListeners() {
    EventBus& events = room.events();
    events.registerCallBack<BlockBreakEvent>([](Rakssid, int, Vector3i) { return false; });
    events.registerCallBack<PlayerPlaceBlockEvent>([](Rakssid, int, int, Vector3i) { return true; });
    // Clearing isBreakBlock through the reference keeps explosions from breaking the map's blocks.
    events.registerCallBack<BlockTNTExplodeEvent>([](EntityId, const Vector3&, ExplosionAttributes& attributes) {
        attributes.isBreakBlock = false;
        return false;
    });
    // Passes on the handler's fixed answer, so the host treats the item as if nobody had listened,
    // while the skill is cast all the same.
    events.registerCallBack<ItemSkillAttackEvent>(
        [this](EntityId caster, int itemId, Vector3 position) { return onItemSkillAttack(caster, itemId, position); });
    // No item appears in the world but those that the spawners drop.
    events.registerCallBack<EntityItemSpawnEvent>([](int, int, std::string_view) { return false; });
}

} // namespace gamelayer::g1022
