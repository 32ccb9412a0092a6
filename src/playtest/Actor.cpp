/*
 * Drives one test player against the game layer: a call here acts as the client would, raises the
 * matching host events through the link and, where the code applies an effect itself, changes the
 * body, world or screen only as the handlers allow. A lost connection mostly turns an action into
 * a quiet refusal. Many methods open with a Settling, which lets the rig settle once the result is
 * worked out, so a test sees the consequences as soon as the call returns. The connection sits in
 * a shared cell that a reconnect refills, so code that must keep to one connection across an event
 * has to hold it itself.
 */
#include "playtest/Actor.h"

#include "engine_base/define/EntityType.h"
#include "host/server/ClientPeer.h"
#include "host/server/DialogApi.h"
#include "host/server/DroppedItems.h"
#include "host/server/ItemApi.h"
#include "host/server/ItemSkillApi.h"
#include "host/server/MatchApi.h"
#include "host/server/MonsterApi.h"
#include "host/server/NetworkApi.h"
#include "host/server/NpcEntity.h"
#include "host/server/PlatformApi.h"
#include "host/server/PlayerApi.h"
#include "host/server/PlayerVitals.h"
#include "host/server/Projectiles.h"
#include "host/server/RespawnShopApi.h"
#include "host/server/RoleChoiceApi.h"
#include "host/server/ShopApi.h"
#include "host/server/SkillApi.h"
#include "host/server/TolvrinPanelApi.h"
#include "host/server/VehicleApi.h"
#include "host/server/World.h"
#include "playtest/Rig.h"

namespace gamelayer::playtest {
namespace {

using namespace host;

// Parses only the newest text; earlier ones stay unread. `what` names the text both in the error
// for an empty list and in the field, so that later failures can say which message they concern.
Field lastOf(const std::vector<std::string>& texts, const std::string& what) {
    if (texts.empty()) throw UsageError(what + " was never sent");
    return {parseJson(texts.back(), what), what};
}

} // namespace

// Runs when the enclosing action returns, after its result is computed. Settling may throw, hence
// `noexcept(false)`. While an exception is already unwinding it is skipped, because a second throw
// from a destructor would end the program.
Actor::Settling::~Settling() noexcept(false) {
    if (std::uncaught_exceptions() == 0) rig.settle();
}

// The connection is wrapped twice on purpose: copies of an actor share the outer cell, so a
// reconnect through one of them is seen by them all.
Actor::Actor(Rig& itsRig, std::shared_ptr<standin::Connection> connection)
    : rig(&itsRig), current(std::make_shared<std::shared_ptr<standin::Connection>>(std::move(connection))) {}

standin::Link& Actor::link() const {
    return *rig->host.link;
}

// Reads the newest settlement on this player's screen and throws UsageError if none has arrived.
Field Actor::lastSettlement() const {
    return lastOf(screen().gameSettlements, "the settlement for " + name());
}

Field Actor::lastPlayerSettlement() const {
    return lastOf(screen().playerSettlements, "the own settlement for " + name());
}

bool Actor::move(const Vector3& to) const {
    const Settling settling{*rig};
    return isConnected() && body().move(to);
}

// Both sides must be connected. The blow goes through the victim's own body, with this player's
// body as the attacker, and the answer is whatever that body says of the hit.
bool Actor::hit(const Actor& victim, double damage, std::string_view damageType) const {
    const Settling settling{*rig};
    return isConnected() && victim.isConnected() && victim.body().takeHit(&body(), damageType, damage);
}

// Deals exactly the health the victim has left: one with 7 health takes a hit of 7. It is an
// ordinary hit, so whatever can refuse or alter a hit applies here too.
bool Actor::kill(const Actor& victim) const {
    return hit(victim, victim.body().getHealth());
}

// A hit with no attacker: handlers that look for one get null.
bool Actor::suffer(double damage, std::string_view damageType) const {
    const Settling settling{*rig};
    return isConnected() && body().takeHit(nullptr, damageType, damage);
}

// Asks the handlers in turn and clears the block only when none refuses. The id is read before the
// first event, so both events name the same block even if a handler changes it in between.
bool Actor::breakBlock(const Vector3i& block) const {
    const Settling settling{*rig};
    standin::World& world = *rig->host.world;
    const int blockId = world.getBlockId(block);
    if (!isConnected() || !link().raise<BlockBreakEvent>(rakssid(), blockId, block)) return false;
    // Raised for the modes that listen, so that the trace of the others stays as it was.
    if (link().hears<BlockBreakWithMetaEvent>()) {
        // Slot and item are read only now, after the first event, so a change that its handler
        // made to the hand or the inventory counts.
        const int slot = body().state.heldSlot;
        const int itemId = body().inventory->getItemStackInfo(slot).id;
        if (!link().raise<BlockBreakWithMetaEvent>(rakssid(), blockId, world.getBlockMeta(block), block, itemId, slot))
            return false;
    }
    world.changeBlock(block, {});
    return true;
}

void Actor::startBreaking(const Vector3i& block) const {
    if (isConnected()) raise<BlockStartBreakEvent>(rig->host.world->getBlockId(block), block);
}

void Actor::abortBreaking(const Vector3i& block) const {
    if (isConnected()) raise<BlockAbortBreakEvent>(rig->host.world->getBlockId(block), block);
}

// The same id serves as the item in the event and as the block in the world. Nothing is taken from
// the inventory.
bool Actor::placeBlock(const Vector3i& block, int blockId, int meta) const {
    const Settling settling{*rig};
    if (!isConnected() || !link().raise<PlayerPlaceBlockEvent>(rakssid(), blockId, meta, block)) return false;
    rig->host.world->changeBlock(block, {blockId, meta});
    return true;
}

// Only reports the hit and passes on the answer. Breaking the block is left to the handler, so
// true does not mean that the block is gone.
bool Actor::shootBlock(const Vector3i& block, int gunId) const {
    const Settling settling{*rig};
    return isStanding() &&
           link().raise<BlockBreakWithGunEvent>(rakssid(), rig->host.world->getBlockId(block), block, gunId);
}

// Places the blocks one by one and answers how many went in. A refused cell is skipped, not fatal:
// of three offsets with one refused, the result is 2. Once the beginning is allowed, the finish
// event follows even when the count is 0.
int Actor::placeBlueprint(const Vector3i& origin, int blockId, const std::vector<Vector3i>& offsets, int meta) const {
    const Settling settling{*rig};
    if (!isStanding() || !link().raise<SchemeticPlaceBlockBeginEvent>(rakssid(), origin)) return 0;
    standin::World& world = *rig->host.world;
    int used = 0;
    for (const Vector3i& offset : offsets) {
        const Vector3i at = VectorUtil::newVector3i(origin.x + offset.x, origin.y + offset.y, origin.z + offset.z);
        // Only an occupied cell, one whose id is not 0, needs leave to be covered. The world
        // changes as the loop goes, so an offset listed twice finds the first block there and has
        // to ask.
        if (world.getBlockId(at) != 0 && !link().raise<SchemeticPlaceCoverEvent>(rakssid(), at)) continue;
        constexpr int placingParam = 0;
        if (!link().raise<SchemeticPlaceBlockEvent>(rakssid(), at, blockId, meta, placingParam)) continue;
        world.changeBlock(at, {blockId, meta});
        ++used;
    }
    constexpr int unused = 0;
    link().raise<SchemeticPlaceBlockFinishEvent>(rakssid(), blockId, unused, used);
    return used;
}

void Actor::openGlide(bool isOpen) const {
    const Settling settling{*rig};
    if (!isConnected()) return;
    // Set before the event, so that a handler that reads the state already sees the new value.
    body().state.isGliding = isOpen;
    link().raise<PlayerOpenGlideEvent>(userId(), isOpen);
}

// One single move straight down or up to that height, with x and z kept; no steps in between are
// reported.
bool Actor::fallTo(double height) const {
    Vector3 below = position();
    below.y = height;
    return move(below);
}

// Dies without a killer, and without passing through a hit first.
void Actor::die() const {
    const Settling settling{*rig};
    if (isConnected()) body().die(nullptr);
}

// Raises the purchase alone: it looks up no listing, takes no price and gives no goods. Use
// `buyFromMerchant` for a purchase with its payment. Without a connection the answer is a default
// Purchase.
Actor::Purchase Actor::buyCommodity(int type, int goodsId, int goodsNum) const {
    const Settling settling{*rig};
    if (!isConnected()) return {};
    const CommodityInfo goods{goodsId, goodsNum};
    CommodityAttributes attr;
    PurchaseMessage message;
    const bool isAllowed = link().raise<PlayerBuyCommodityEvent>(rakssid(), type, goods, attr, message);
    return {isAllowed, message.value, attr.isAddGoods};
}

// A whole purchase: finds the listing, checks the purse, asks the handler, then pays and gives.
// Goods that are not listed, or that the player cannot pay for, end it before any event is raised.
Actor::Purchase Actor::buyFromMerchant(int type, int itemId) const {
    const Settling settling{*rig};
    if (!isConnected()) return {};
    const auto& listed = rig->host.commodities;
    // Tab and item must both match; if several listings do, the first one counts.
    const auto found = std::ranges::find_if(
        listed, [&](const auto& entry) { return entry.goodsType == type && entry.goods.itemId == itemId; });
    if (found == listed.end()) return {};
    // Copies: the handler may list further goods.
    const Commodity goods = found->goods;
    const std::vector<int> coinItems = rig->host.coinItems[goods.coinId];
    if (!body().canPay(goods.coinId, goods.price, coinItems)) return {};
    const CommodityInfo info{goods.itemId, goods.itemNum};
    CommodityAttributes attr;
    PurchaseMessage message;
    // Keeps hold of the connection that buys. The handler may close or replace it, and
    // `connection()` could then answer another one.
    const auto buyer = connection().shared_from_this();
    const bool isAllowed = link().raise<PlayerBuyCommodityEvent>(rakssid(), type, info, attr, message);
    // A buyer who has gone by now neither pays nor receives, though the result still says what the
    // handler answered. With `isAddGoods` false the price is taken all the same, but no goods are
    // given here.
    if (isAllowed && buyer->isOpen()) {
        buyer->body().pay(goods.coinId, goods.price, coinItems);
        if (attr.isAddGoods) buyer->body().give({goods.itemId, goods.itemMeta, goods.itemNum});
    }
    return {isAllowed, message.value, attr.isAddGoods};
}

// `isAddItem` is a copy that the handler may change through its reference; the result carries the
// changed value. No item is given here whatever it says.
Actor::Purchase Actor::buyGoods(int type, int itemId, bool isAddItem) const {
    const Settling settling{*rig};
    if (!isConnected()) return {};
    PurchaseMessage message;
    const bool isAllowed = link().raise<PlayerBuyGoodsEvent>(rakssid(), type, itemId, message, isAddItem);
    return {isAllowed, message.value, isAddItem};
}

// Hands back only the message that the handler left in `message`; the event's own answer, if it
// has one, is dropped.
host::MessageId Actor::buySwitchableProp(int uniqueId) const {
    PurchaseMessage message;
    raise<PlayerBuySwitchablePropEvent>(uniqueId, message);
    return message.value;
}

host::MessageId Actor::buyUpgradeProp(int uniqueId) const {
    PurchaseMessage message;
    raise<PlayerBuyUpgradePropEvent>(uniqueId, message);
    return message.value;
}

// Removes the first stack that matches id and meta, whole: with stacks of 64 and 10, the 64 go and
// the 10 stay. No dropped item is put into the world.
bool Actor::dropItem(int itemId, int meta) const {
    const Settling settling{*rig};
    standin::Slots& inventory = *body().inventory;
    if (!isConnected() || inventory.getItemNum(itemId, meta) == 0) return false;
    if (!link().raise<PlayerDropItemEvent>(rakssid(), itemId, meta)) return false;
    for (ItemStackInfo& stack : inventory.stacks) {
        if (stack.id == itemId && stack.meta == meta) return stack = {}, true;
    }
    // Reached when the handler emptied the stacks itself; the drop still counts as allowed.
    return true;
}

// An id that names no entity raises nothing. What kind of entity it is goes unchecked.
void Actor::attackActorNpc(EntityId npc) const {
    if (isConnected() && rig->host.world->getEntity(npc)) raise<PlayerAttackActorNpcEvent>(npc);
}

void Actor::attackSessionNpc(EntityId npc) const {
    if (isConnected() && rig->host.world->getEntity(npc)) raise<PlayerAttackSessionNpcEvent>(npc);
}

host::MessageId Actor::buySuperProp(std::string_view id) const {
    PurchaseMessage message;
    if (isConnected()) raise<PlayerBuySuperPropEvent>(id, message);
    return message.value;
}

bool Actor::castSkill(int itemId, const Vector3& at) const {
    const Settling settling{*rig};
    return isStanding() && link().raise<ItemSkillAttackEvent>(body().hashCode(), itemId, at);
}

namespace {

/// Closes the oldest of the dialogs and answers its extra text.
std::optional<std::string> takeOldest(std::vector<std::string>& dialogs) {
    if (dialogs.empty()) return std::nullopt;
    // Moved out before the erase, which destroys the element.
    std::string extra = std::move(dialogs.front());
    dialogs.erase(dialogs.begin());
    return extra;
}

} // namespace

// True means that a dialog was there to answer, not that a handler agreed. The dialog leaves the
// list before the event, so one that the handler opens in reply stays for the next call. The text
// is held here because the event gets only a view of it.
bool Actor::answerCustomTip(bool isRight) const {
    const auto extra = isConnected() ? takeOldest(screen().customTips) : std::nullopt;
    if (extra) raise<CustomTipMsgEvent>(std::string_view{*extra}, isRight);
    return extra.has_value();
}

bool Actor::answerConsumeTip(bool isRight) const {
    const auto extra = isConnected() ? takeOldest(screen().consumeTips) : std::nullopt;
    if (extra) raise<ConsumeTipMsgEvent>(std::string_view{*extra}, isRight);
    return extra.has_value();
}

host::MessageId Actor::buyEnchantmentProp(std::string_view id) const {
    PurchaseMessage message;
    if (isConnected()) raise<PlayerBuyEnchantmentPropEvent>(id, message);
    return message.value;
}

host::MessageId Actor::buyCustomProp(std::string_view propId) const {
    PurchaseMessage message;
    if (isConnected()) raise<PlayerBuyCustomPropEvent>(propId, message);
    return message.value;
}

// Reads the ids from the panel's JSON, an array of groups that each hold a `props` array, in the
// order shown. Entries of another shape are passed over: groups with ids "a", 3 and then "b" give
// "a" and "b". Text that does not parse gives an empty list.
std::vector<std::string> Actor::customPropIds() const {
    std::vector<std::string> ids;
    const auto panel = tryParseJson(body().state.customProps);
    if (!panel || !panel->is_array()) return ids;
    for (const Value& group : panel->get_array()) {
        const Value* props = group.is_object() ? group.get_object().if_contains("props") : nullptr;
        if (!props || !props->is_array()) continue;
        for (const Value& prop : props->get_array()) {
            const Value* id = prop.is_object() ? prop.get_object().if_contains("id") : nullptr;
            if (id && id->is_string()) ids.emplace_back(id->get_string());
        }
    }
    return ids;
}

void Actor::pressBackToHall() const {
    if (isConnected()) raise<PlayerBackHallEvent>();
}

void Actor::pressBuyBullet() const {
    if (isConnected()) raise<PlayerBuyBulletEvent>();
}

std::string Actor::lookAt(const Actor& seen) const {
    if (isConnected() && seen.isConnected()) {
        // This inner scope ends before the screen is read, so names sent while the rig settles are
        // included in the answer.
        const Settling settling{*rig};
        link().raise<PlayerReviewPlayerEvent>(seen.rakssid(), rakssid());
    }
    const standin::Connection::Screen& shown = seen.screen();
    // A name shown to this viewer alone goes before the one shown to everybody.
    const auto forHim = shown.showNamesFor.find(rakssid());
    return forHim != shown.showNamesFor.end() ? forHim->second : shown.showName;
}

void Actor::useCommonItem(int itemId) const {
    if (isConnected()) raise<PlayerUseCommonItemEvent>(itemId);
}

// The item is used up once the throw is allowed, before the hit is raised, so the hit's handler
// already finds one fewer.
bool Actor::throwAt(const Vector3i& block, int itemId) const {
    const Settling settling{*rig};
    if (!isConnected() || itemCount(itemId) == 0 || !link().raise<PlayerUseThrowableItemEvent>(itemId)) return false;
    body().inventory->consumeInventoryItem(itemId, 1);
    link().raise<EntityHitEvent>(itemId, VectorUtil::toVector3(block), body().hashCode());
    return true;
}

bool Actor::throwAt(const Actor& victim, int itemId, double damage) const {
    const Settling settling{*rig};
    if (!isConnected() || itemCount(itemId) == 0 || !link().raise<PlayerUseThrowableItemEvent>(itemId)) return false;
    body().inventory->consumeInventoryItem(itemId, 1);
    // Checked only after the throw, since its handler may have disconnected the victim. The item
    // is spent and the answer is true even if nobody is hit.
    if (victim.isConnected()) victim.body().takeHit(&body(), DamageType::thrown, damage);
    return true;
}

// Picks up only an entity of the item type; other entities and unknown ids are refused without an
// event. The end event follows only when the stack is handed over here.
bool Actor::pickUp(EntityId item) const {
    const Settling settling{*rig};
    standin::World& world = *rig->host.world;
    const auto thing = std::dynamic_pointer_cast<standin::Thing>(world.getEntity(item));
    if (!isConnected() || !thing || thing->type != EntityType::Item) return false;
    const ItemStackInfo stack = thing->stack;
    if (!link().raise<PlayerPickupItemEvent>(rakssid(), stack.id, stack.num, item)) return false;
    // The handler may have taken the item away itself.
    if (!world.getEntity(item)) return true;
    world.despawn(item);
    body().give(stack);
    link().raise<PlayerPickupItemEndEvent>(rakssid(), stack.id, stack.num);
    return true;
}

bool Actor::igniteTnt(const Vector3& at, host::ExplosionAttributes& explosion) const {
    const Settling settling{*rig};
    return isConnected() && link().raise<BlockTNTExplodeEvent>(body().hashCode(), at, explosion);
}

bool Actor::attackCreature(EntityId creature, int attackType) const {
    return isConnected() && raise<PlayerAttackCreatureEvent>(creature, attackType);
}

void Actor::beAttackedBy(EntityId creature) const {
    const Settling settling{*rig};
    if (isConnected()) link().raise<CreatureAttackPlayerEvent>(body().hashCode(), creature);
}

void Actor::handIn(int itemId, int itemNum) const {
    if (isConnected()) raise<TolvrinerExTaskFinishEvent>(itemId, itemNum);
}

// The weighted event follows only if the switch was allowed to move; its power is 1 when pressed
// and 0 when released.
bool Actor::pressPlate(const Vector3i& plate, bool isDown) const {
    const Settling settling{*rig};
    if (!isConnected()) return false;
    const int blockId = rig->host.world->getBlockId(plate);
    const bool isMoved = link().raise<BlockSwitchEvent>(body().hashCode(), isDown, blockId, plate);
    if (isMoved) link().raise<BlockPressurePlateWeightedEvent>(body().hashCode(), isDown ? 1 : 0, blockId, plate);
    return isMoved;
}

// Slots run from 0 to 8; a slot such as 9 or -1 is ignored.
void Actor::holdItem(int hotbarSlot) const {
    const Settling settling{*rig};
    constexpr int hotbarSlots = 9;
    if (!isConnected() || hotbarSlot < 0 || hotbarSlot >= hotbarSlots) return;
    body().takeInHand(hotbarSlot);
}

void Actor::useSkill(int skillType, bool skillStatus) const {
    const Settling settling{*rig};
    if (isConnected()) link().raise<PlayerSkillTypeEvent>(rakssid(), skillType, skillStatus);
}

bool Actor::exchangeItem(const Vector3i& chest, int type, const ItemStackInfo& stack) const {
    const Settling settling{*rig};
    return isConnected() && link().raise<PlayerExchangeItemEvent>(rakssid(), type, stack.id, stack.meta, stack.num,
                                                                  stack.bullets, chest);
}

void Actor::chooseRole(int role) const {
    const Settling settling{*rig};
    if (isConnected()) link().raise<PlayerSelectRoleEvent>(rakssid(), role);
}

// The vehicle is entered as owned before the event, so the handler already finds it among the
// player's own.
void Actor::buyVehicle(int vehicleId) const {
    const Settling settling{*rig};
    if (!isConnected()) return;
    body().state.ownVehicles.push_back(vehicleId);
    link().raise<PlayerBuyVehicleSuccessEvent>(rakssid(), vehicleId);
}

bool Actor::board(EntityId vehicle) const {
    return isConnected() && rig->host.seat(connection(), vehicle);
}

void Actor::openDoor(const Vector3i& door) const {
    const Settling settling{*rig};
    if (isConnected()) link().raise<PlayerOpenDoorEvent>(body().hashCode(), door);
}

bool Actor::closeContainer(const Vector3i& container) const {
    const Settling settling{*rig};
    return isConnected() && link().raise<PlayerCloseContainerEvent>(rakssid(), container);
}

bool Actor::openFurnace() const {
    const Settling settling{*rig};
    return isConnected() && link().raise<FurnaceOpenEvent>();
}

bool Actor::drinkPotion(int itemId) const {
    const Settling settling{*rig};
    return isConnected() && link().raise<PotionConvertGlassBottleEvent>(body().hashCode(), itemId);
}

// The contents are copied out after the open event, whose handler gets the chest itself and may
// fill it at that moment. Without a connection no event is raised and the chest is shown as it
// stands.
std::vector<ItemStackInfo> Actor::openChest(const Vector3i& block) const {
    const Settling settling{*rig};
    standin::Slots& chest = rig->host.world->chestAt(block);
    if (!isConnected()) return chest.contents();
    // A chest that the layer deals with itself shows nothing.
    if (link().hears<ChestOpenSpHandleEvent>() && !link().raise<ChestOpenSpHandleEvent>(block, body().hashCode()))
        return {};
    link().raise<ChestOpenEvent>(block, chest, rakssid());
    return chest.contents();
}

void Actor::answerRespawnOffer(int code) const {
    const Settling settling{*rig};
    if (!isConnected()) return;
    // Cleared before the event, so that a new offer made by the handler is not wiped out.
    screen().offersRespawn = false;
    link().raise<PlayerBuyRespawnResultEvent>(rakssid(), code);
    // Only a bought respawn brings the player back from here, and only after the handler has heard
    // of it.
    if (code == PlayerBuyRespawnResultEvent::bought) connection().respawnLater();
}

void Actor::buyRespawn() const {
    answerRespawnOffer(PlayerBuyRespawnResultEvent::bought);
}

// Asks for the respawn directly, without answering any offer or raising the result event.
void Actor::comeBack() const {
    const Settling settling{*rig};
    if (isConnected()) connection().respawnLater();
}

void Actor::declineRespawn() const {
    answerRespawnOffer(PlayerBuyRespawnResultEvent::declined);
}

// Takes the offer off the screen even without a connection. The event wants `params` before
// `code`, the reverse of the order here.
void Actor::finishAdvert(int advertType, int code, std::string_view params) const {
    screen().offersAdvert = false;
    if (isConnected()) raise<WatchAdvertFinishedEvent>(advertType, params, code);
}

void Actor::outlastEffect(int potionId) const {
    if (isConnected()) raise<PlayerPotionEffectFinishedEvent>(potionId);
}

void Actor::send(std::string_view key, std::string_view data) const {
    const Settling settling{*rig};
    if (isConnected()) link().raise<ClientCommonDataEvent>(userId(), key, data);
}

void Actor::leave() const {
    const Settling settling{*rig};
    connection().close();
}

// The save event goes out while the connection is still open, and the close follows; `leave` by
// itself raises no such event. The rig settles once, after both.
void Actor::kick() const {
    if (isConnected()) link().raise<SavePlayerDBDataEvent>(userId());
    leave();
}

// Fills the shared cell before the login, so that whatever the login sets off already finds the
// new connection, through this actor and its copies alike.
void Actor::reconnect(const standin::User& user) const {
    const Settling settling{*rig};
    *current = rig->host.connect(user);
    connection().login();
}

} // namespace gamelayer::playtest
