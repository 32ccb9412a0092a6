// How the mode plugs into a room.

#include "engine_server/ScriptMain.h"

#include "Game/g1035/server/GameMatch.h"
#include "engine_base/define/ItemID.h"
#include "engine_server/documents/DBManager.h"
#include "host/EventBus.h"
#include "host/server/DroppedItems.h"
#include "host/server/PlayerItems.h"
#include "host/server/ShopApi.h"
#include "host/server/TolvrinPanelApi.h"
#include "host/server/Wallet.h"
#include "host/server/World.h"

namespace gamelayer::g1035 {

using namespace host;

ModeEntry serverMode() {
    return ScriptMain<GameMatch>::entry(
        "g1035", "Exploration rounds: break through the rooms, free caged chests with plates and carry the haul home");
}

// Translates host events into calls on the match and its players. Nearly all callbacks capture
// this, so the match must live as long as they can fire. The events name a player in different
// ways, by BasePlayer, body, Rakssid or entity id, and each callback resolves that to a GamePlayer
// before it acts.
void GameMatch::registerListeners() {
    room.dbManager().setPlayerDBSaveFunction(
        [this](BasePlayer& player, bool immediate) { savePlayerData(Players<GamePlayer>::of(player), immediate); });

    BaseListener& listener = room.baseListener();
    listener.registerCallBack<PlayerLoginEvent>([this](const ClientPeerPtr& peer) { return onPlayerLogin(peer); });
    listener.registerCallBack<PlayerLogoutEvent>(
        [this](BasePlayer& player) { onPlayerQuit(Players<GamePlayer>::of(player)); });
    listener.registerCallBack<PlayerReadyEvent>([this](BasePlayer& player) {
        onPlayerReady(Players<GamePlayer>::of(player));
        return NightVision{0};
    });
    listener.registerCallBack<GetDataFromDBEvent>([](BasePlayer& player, const std::string& subKey, Object& data) {
        // Documents under other keys are ignored. This is the step that fills in the money and
        // places the player, through initPlayer.
        if (SubKey{subKey} == SubKey{TAG_TOLVRINER_EXPLORE_INFO}) Players<GamePlayer>::of(player).initDataFromDB(data);
    });
    listener.registerCallBack<PlayerRespawnEvent>([this](BasePlayer& player) {
        onPlayerRespawn(Players<GamePlayer>::of(player));
        return NightVision{0};
    });
    // Only the damage type is passed on; victim, attacker and amount play no part in the ruling.
    listener.registerCallBack<PlayerAttackedEvent>([this](PlayerEntity&, PlayerEntity*, std::string_view damageType,
                                                          double&) { return onPlayerHurt(damageType); });
    listener.registerCallBack<PlayerDieEvent>([this](PlayerEntity& body, bool, PlayerEntity*) {
        // A body that belongs to no player of the match gets true without any death handling.
        if (const auto dead = players.byEntity(&body)) return onPlayerDied(*dead);
        return true;
    });
    listener.registerCallBack<PlayerMoveEvent>([this](PlayerEntity& body, const Vector3& to) {
        // The host reports a turn as a move to the origin.
        if (to == VectorUtil::ZERO) return true;
        // The answer is true whatever onPlayerMove does, so that method cannot refuse a move
        // through this callback.
        if (const auto player = players.byEntity(&body)) onPlayerMove(*player, to);
        return true;
    });

    EventBus& events = room.events();
    events.registerCallBack<TolvrinerExBeginEvent>([this](Rakssid requester) { onBeginRequest(requester); });
    events.registerCallBack<TolvrinerExTaskFinishEvent>([this](Rakssid rakssid, int itemId, int itemNum) {
        const auto player = players.byRakssid(rakssid);
        // A hand-in that arrives outside the running round is dropped, so it neither finishes a
        // task nor pays a reward.
        if (player && curStatus == Status::Start) onFinishTask(*player, itemId, itemNum);
    });
    events.registerCallBack<PlayerBuyGoodsAddItemEvent>([this](Rakssid buyer, int itemId, int itemMeta, int itemNum) {
        // An unknown buyer is skipped, yet the answer is false in either case.
        if (const auto player = players.byRakssid(buyer)) onPlayerBuyGoodsAddItem(*player, itemId, itemMeta, itemNum);
        return false;
    });
    events.registerCallBack<PlayerBuyCommodityEvent>(
        [this](Rakssid buyer, int, const CommodityInfo& goods, CommodityAttributes& attr, PurchaseMessage&) {
            const auto player = players.byRakssid(buyer);
            // This comes before the attributes are touched, so a purchase by an unknown buyer
            // leaves them as they were.
            if (!player) return false;
            // Goods of the home mode go into the haul, never into the inventory.
            attr.isAddGoods = false;
            // The haul decides the purchase: a count of 0 or less, or one that would overflow the
            // stored total, answers false.
            return player->onAddTolvrinGoods(goods.goodsId, goods.goodsNum);
        });
    events.registerCallBack<UseItemTeleportEvent>([this](EntityId user, int itemId) {
        if (itemId != ItemID::TELEPORTHOME) return;
        // The home item reuses the path of a death: full health, the start position and the first
        // slot in hand. It does not touch the haul or the money.
        if (const auto player = players.byEntityId(user)) player->onDie();
    });
    events.registerCallBack<ChangeCurrentItemInfoEvent>([this](Rakssid rakssid, int itemIndex) {
        if (const auto player = players.byRakssid(rakssid)) onChangeCurrentItemInfo(*player, itemIndex);
    });
    events.registerCallBack<PlayerDropItemEvent>([this](Rakssid rakssid, int itemId, int itemMeta) {
        // The player is checked first, so a request from someone outside the match is refused
        // whatever the item.
        return players.byRakssid(rakssid) && config.CanDrop(itemId, itemMeta);
    });
    events.registerCallBack<PlayerPickupItemEvent>(
        [this](Rakssid rakssid, int, int, EntityId) { return players.byRakssid(rakssid) != nullptr; });
    events.registerCallBack<PlayerCurrencyChangeEvent>([this](Rakssid rakssid, double) {
        // The amount in the event is ignored. onMoneyChange reads the balance itself, which keeps
        // the saved money in step with earnings, purchases and other changes that the host
        // reports.
        if (const auto player = players.byRakssid(rakssid)) player->onMoneyChange();
    });
}

} // namespace gamelayer::g1035
