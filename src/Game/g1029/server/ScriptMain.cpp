// How the tower-defence match plugs into a room: the framework's callbacks and the host's requests.

#include "engine_server/ScriptMain.h"

#include "Game/g1029/server/GameMatch.h"
#include "engine_server/GameEvents.h"
#include "host/EventBus.h"
#include "host/server/DialogApi.h"
#include "host/server/DroppedItems.h"
#include "host/server/HostApi.h"
#include "host/server/ItemSkillApi.h"
#include "host/server/LiveRankApi.h"
#include "host/server/MonsterApi.h"
#include "host/server/PlatformApi.h"
#include "host/server/PlayerEntity.h"
#include "host/server/PlayerItems.h"
#include "host/server/RulesApi.h"
#include "host/server/ShopApi.h"
#include "host/server/Wallet.h"
#include "host/server/World.h"
#include "host/server/WorldBlocks.h"

namespace gamelayer::g1029 {

using namespace host;

namespace {

/// The night vision of a defender, after every spawn.
constexpr NightVision nightVision = 43200;

} // namespace

// Registers GameMatch as the match type of this mode under its id.
ModeEntry serverMode() {
    return ScriptMain<GameMatch>::entry("g1029",
                                        "Team tower defence: buy classes, mine, hold your base and towers, "
                                        "bring the others' down");
}

// Static, so the room's rules can be set without a match object.
void GameMatch::onLoad(Room& room) {
    auto& rules = room.host().require<RulesApi>();
    rules.setBreakBlockSoon(false);
    rules.setCanDamageItem(false);
    rules.setNeedFoodStats(false);
    rules.setAttackCoefficientX(0.0);
}

// Connects the room's events to the match. The callbacks that capture this need the match alive
// whenever the room fires them. Small rules are answered in place; the rest goes to the handlers
// of the match, its players and its manager.
void GameMatch::registerListeners() {
    BaseListener& listener = room.baseListener();
    listener.registerCallBack<PlayerLoginEvent>([this](const ClientPeerPtr& peer) { return onPlayerLogin(peer); });
    // The conversion to GamePlayer holds because onPlayerLogin makes every player of this match as
    // one.
    listener.registerCallBack<PlayerLogoutEvent>(
        [this](BasePlayer& player) { onPlayerQuit(Players<GamePlayer>::of(player)); });
    listener.registerCallBack<PlayerReadyEvent>([this](BasePlayer& player) {
        onPlayerReady(Players<GamePlayer>::of(player));
        return nightVision;
    });
    // Position, health, items and class are restored here, and night vision is given again as at
    // ready.
    listener.registerCallBack<PlayerRespawnEvent>([](BasePlayer& player) {
        Players<GamePlayer>::of(player).teleRebirthPosAndYaw();
        return nightVision;
    });
    listener.registerCallBack<PlayerAttackedEvent>(
        [this](PlayerEntity& hurt, PlayerEntity* attacker, std::string_view damageType, double& damage) {
            return onPlayerHurt(hurt, attacker, damageType, damage);
        });
    listener.registerCallBack<PlayerDieEvent>([this](PlayerEntity& dead, bool, PlayerEntity* killer) {
        onPlayerDie(dead, killer);
        return true;
    });

    EventBus& events = room.events();
    // The amount in the event is ignored; onMoneyChange reads the whole currency again, so a
    // missed event is made good by the next.
    events.registerCallBack<PlayerCurrencyChangeEvent>([this](Rakssid rakssid, double) {
        if (const auto player = players.byRakssid(rakssid)) player->onMoneyChange();
    });
    events.registerCallBack<PlayerBuyCommodityEvent>(
        [this](Rakssid rakssid, int, const CommodityInfo&, CommodityAttributes&, PurchaseMessage&) {
            // The purchase passes only for a player whom the match knows.
            return players.byRakssid(rakssid) != nullptr;
        });
    events.registerCallBack<PlayerBuyGoodsEvent>([this](Rakssid rakssid, int, int, PurchaseMessage&, bool& isAddItem) {
        if (!players.byRakssid(rakssid)) return false;
        // Set only after the player is found; an unknown buyer is refused and the flag stays as it
        // came.
        isAddItem = true;
        return true;
    });
    events.registerCallBack<PlayerUpdateRealTimeRankEvent>([this](Rakssid rakssid) {
        if (const auto player = players.byRakssid(rakssid)) sendRealRankData(*player);
    });
    // Refuses each drop, so players cannot hand items to each other by throwing them down.
    events.registerCallBack<PlayerDropItemEvent>([](Rakssid, int, int) { return false; });
    events.registerCallBack<PlayerAttackCreatureEvent>([this](Rakssid rakssid, EntityId creature, int attackType) {
        const auto player = players.byRakssid(rakssid);
        // Without a known player, or when the manager gives no answer, the hit is refused.
        return player && manager.onPlayerHit(*player, creature, attackType).value_or(false);
    });
    events.registerCallBack<CreatureAttackPlayerEvent>([this](EntityId target, EntityId thrower) {
        if (const auto player = players.byEntityId(target)) manager.onCreatureAttack(*player, thrower);
    });
    events.registerCallBack<PlayerBuySuperPropEvent>(
        [this](Rakssid rakssid, std::string_view id, PurchaseMessage& msg) {
            // The handler looks the id up in a map keyed by std::string, hence the copy.
            onBuySuperProp(rakssid, std::string{id}, msg);
        });
    events.registerCallBack<ConsumeTipMsgEvent>(
        [this](Rakssid rakssid, std::string_view extra, bool isRight) { onConsumeTip(rakssid, extra, isRight); });
    // The ruins are named in the remark; the unnamed text before it is not used.
    events.registerCallBack<ConsumeDiamondsEvent>(
        [this](Rakssid rakssid, bool isSuccess, std::string_view, std::string_view remark, std::string_view orderId) {
            onConsumeDiamonds(rakssid, isSuccess, remark, orderId);
        });

    // The handler pays for the block and then refuses the break.
    events.registerCallBack<BlockBreakEvent>(
        [this](Rakssid rakssid, int blockId, Vector3i position) { return onBlockBreak(rakssid, blockId, position); });
    // Nobody can place blocks, so the map keeps its shape from this side too.
    events.registerCallBack<PlayerPlaceBlockEvent>([](Rakssid, int, int, Vector3i) { return false; });
    events.registerCallBack<BlockTNTExplodeEvent>([](EntityId, const Vector3&, ExplosionAttributes& attributes) {
        // Explosions are told to leave blocks standing, which keeps walls and mines whole.
        attributes.isBreakBlock = false;
        return false;
    });
    // Refuses item entities, so nothing lies on the ground to be picked up; pay from mines and
    // kills goes straight into the inventory.
    events.registerCallBack<EntityItemSpawnEvent>([](int, int, std::string_view) { return false; });
    events.registerCallBack<ItemSkillAttackEvent>([this](EntityId caster, int itemId, Vector3 position) {
        onItemSkillAttack(caster, itemId, position);
        // True even when no skill was cast, for instance because the caster is dead or his class
        // has none for the item.
        return true;
    });
}

} // namespace gamelayer::g1029
