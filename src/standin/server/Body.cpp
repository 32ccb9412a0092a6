/*
 * Keeps one player's state in memory and turns changes to it into the events that the layer hears.
 * The host's operations are recorded first, then change the state or the item slots. Health passes
 * through `changeHealth`, a death through `raiseDeath`, currency through `changeCurrency` and
 * gifts of items through `give`, so their rules hold for every caller of these. Events whose
 * answer decides the outcome are raised at once; others go through `nestOrPost` and may arrive
 * after the call has returned. Handlers may change this body during an event, so the code reads
 * the state again afterwards.
 */
#include "standin/server/Body.h"

#include <algorithm>
#include <cmath>

#include "engine_base/define/ItemID.h"
#include "host/server/PlayerApi.h"

namespace gamelayer::standin {

// Each entry is recorded as a pair: commodity 5 with meta 2 becomes [5, 2]. Nothing is kept in the
// state.
void Body::setUnlockedCommodities(const std::vector<host::UnlockedCommodity>& commodities) {
    Array pairs;
    for (const auto& [commodity, meta] : commodities) pairs.emplace_back(Array{commodity, meta});
    record("setUnlockedCommodities", pairs);
}
namespace {

// Slots 0 to 99 are the main ones and 100 to 105 the armor, all in one `Slots` object.
constexpr int mainSlots = 100;
constexpr int armorSlots = 6;
constexpr int enderChestSlots = 27;

/// Boots come first and the helmet fourth; whatever else is worn follows them.
int armorSlotOf(int itemId) {
    // Relies on suit ids running in fours from the helmet: offset 0 gives slot 103, offset 3 gives
    // 100, and offset 4 gives 103 again. An id outside the range gives 104.
    const bool isSuit = itemId >= ItemID::HELMET_LEATHER && itemId <= ItemID::BOOTS_GOLD;
    return mainSlots + (isSuit ? 3 - (itemId - ItemID::HELMET_LEATHER) % 4 : 4);
}

} // namespace

// Members are initialized in the order of their declaration, so both `Slots` copy `serverLink`
// before it is moved into `link`, and the entity id must be drawn from `link`. The registry is
// held by reference and must outlive the body.
Body::Body(std::shared_ptr<Link> serverLink, const ItemRegistry& itemRegistry, UserId user, Rakssid connection,
           State start)
    : state(std::move(start)),
      inventory(std::make_shared<Slots>(serverLink, connection.value(), mainSlots + armorSlots)),
      enderChest(std::make_shared<Slots>(serverLink, Value("ender chest of " + connection.text()), enderChestSlots)),
      link(std::move(serverLink)),
      registry(itemRegistry),
      userId(user),
      rakssid(connection),
      entityId(link->newEntityId()) {
    // `give` passes this number to `add`: 100, not the 106 slots that exist.
    inventory->capacity = mainSlots;
    inventory->registry = &registry;
    // A shared pointer here would make a cycle, since the body owns the inventory. The destructor
    // clears the callback instead.
    inventory->onChange = [this] { noteHand(); };
}

void Body::noteHand() {
    if (isDying || state.isDead || !link->hears<host::PlayerChangeItemInHandEvent>()) return;
    // The weak pointer lets a body go while the work still waits. `announceHand` reads the slot
    // only when it runs, so it reports what is held by then.
    link->nestOrPost([weak = weak_from_this()] {
        if (const auto self = weak.lock()) self->announceHand();
    });
}

void Body::announceHand() {
    const host::ItemStackInfo held = inventory->getItemStackInfo(state.heldSlot);
    // Only id and meta count: a stack that shrinks from 5 to 4 raises nothing.
    if (state.isDead || std::pair{held.id, held.meta} == announcedHand) return;
    // Set before the event, so that a handler that changes the hand is compared with the new
    // value.
    announcedHand = {held.id, held.meta};
    link->raise<host::PlayerChangeItemInHandEvent>(rakssid, held.id, held.meta);
}

// Noting the item as announced keeps a later `noteHand` from raising the same item again.
void Body::takeInHand(int hotbarSlot) {
    const auto self = shared_from_this();
    state.heldSlot = hotbarSlot;
    const host::ItemStackInfo held = inventory->getItemStackInfo(hotbarSlot);
    announcedHand = {held.id, held.meta};
    link->raise<host::PlayerChangeItemInHandEvent>(rakssid, held.id, held.meta);
}

// True means that the layer allowed the move, not that he now stands at `to`.
bool Body::move(const Vector3& to) {
    const Vector3 from = state.position;
    if (!link->raise<host::PlayerMoveEvent>(*this, to)) return false;
    // A teleport by the handler wins, and a move to the origin stands for a turn on the spot.
    if (state.position == from && to != VectorUtil::ZERO) state.position = to;
    return true;
}

bool Body::takeHit(Body* attacker, std::string_view damageType, double damage) {
    // Keeps the body alive should a handler drop the last other pointer to it.
    const auto self = shared_from_this();
    if (state.isDead || !link->raise<host::PlayerAttackedEvent>(*this, attacker, damageType, damage)) return false;
    // Uses the health as the handler left it. With 3 left, a hit of 5 gives 0, not -2.
    state.health = std::max(state.health - damage, 0.0);
    if (state.health <= 0) die(attacker);
    return true;
}

void Body::die(Body* killer) {
    // Tests and sets the flag in one step before any event, so a second `die` from within a
    // handler returns at once.
    if (std::exchange(state.isDead, true)) return;
    state.health = 0;
    state.vehicle.reset();
    raiseDeath(killer);
}

// Expects `isDead` to be set already; a cancelled death clears it here.
void Body::raiseDeath(Body* killer) {
    const auto self = shared_from_this();
    isDying = true;
    // A mark left from an earlier death would keep a cancelled one from restoring at least 1
    // health.
    hasHealthSetWhileDying = false;
    const bool isAccepted = link->raise<host::PlayerDieEvent>(*this, killer != nullptr, killer);
    isDying = false;
    if (isAccepted) {
        // Drops any health that the handler gave before it let the death stand.
        state.health = 0;
        // The dead body carries nothing: whatever the layer keeps for his rebirth, it keeps itself.
        for (host::ItemStackInfo& stack : inventory->stacks) stack = {};
        // Comes last, so its handlers find the health at 0 and the slots emptied.
        link->raise<host::PlayerDieTipEvent>(*this, killer);
    } else {
        state.isDead = false;
        if (!hasHealthSetWhileDying) state.health = std::max(state.health, 1.0);
    }
}

// Limits health to the range from 0 to the maximum: at 15 of 20, healing 10 gives 20. A dead body
// ignores the change unless its death event is still running.
void Body::changeHealth(double health) {
    if (isDying) {
        state.health = std::max(std::min(health, state.maxHealth), 0.0);
        hasHealthSetWhileDying = true;
        return;
    }
    if (state.isDead) return;
    state.health = std::max(std::min(health, state.maxHealth), 0.0);
    if (state.health > 0) return;
    // Set now although the event may come later: the caller sees him dead on return, and a second
    // `setDead` raises no second death.
    state.isDead = true;
    state.vehicle.reset();
    // Skips `die`, which would return because the flag is set. The shared pointer keeps the body
    // until its death is raised.
    link->nestOrPost([self = shared_from_this()] { self->raiseDeath(nullptr); });
}

void Body::changeCurrency(double amount) {
    state.currency = amount;
    // Carries the amount of this change, so two changes in a row each report their own, even if
    // both events come late.
    link->nestOrPost([self = shared_from_this(), amount] {
        self->link->raise<host::PlayerCurrencyChangeEvent>(self->rakssid, amount);
    });
}

void Body::give(const host::ItemStackInfo& stack, bool isReverse) {
    // Currency items never reach the slots: a stack of 3 adds 3 to the currency.
    if (registry.currencyItems.contains(stack.id)) return changeCurrency(state.currency + stack.num);
    // An item without a limit in the registry is not added.
    if (const auto limit = registry.getItemStackLimit(stack.id))
        inventory->add(stack, *limit, inventory->capacity, isReverse);
}

bool Body::canPay(int coinId, double price, const std::vector<int>& coinItems) const {
    if (coinId == ItemRegistry::currencyCoin) return state.currency >= price;
    int held = 0;
    for (const int item : coinItems) held += inventory->getItemNum(item, host::Inventory::anyMeta);
    // Held counts are whole, so whatever passes here also covers the rounded-up price in `pay`: 3
    // items meet a price of 2.5, and 3 are taken.
    return held >= price;
}

// Does not check that he can afford it; ask `canPay` first. Owing 5 with stacks of 3 and 4, it
// empties the first and leaves 2 in the second.
void Body::pay(int coinId, double price, const std::vector<int>& coinItems) {
    if (coinId == ItemRegistry::currencyCoin) return changeCurrency(state.currency - price);
    auto owed = static_cast<int>(std::ceil(price));
    for (const int item : coinItems) {
        for (host::ItemStackInfo& stack : inventory->stacks) {
            if (stack.id != item || stack.num <= 0 || owed <= 0) continue;
            const int taken = std::min(stack.num, owed);
            owed -= taken;
            stack.num -= taken;
            // Resets the whole slot, so no id or meta stays behind with a count of 0.
            if (stack.num == 0) stack = {};
        }
    }
}

void Body::setDead() {
    record("setDead");
    changeHealth(0);
}

void Body::setTeam(int team) {
    record("setTeam", team);
    state.team = team;
}

void Body::changeCustomProps(std::string_view json) {
    record("changeCustomProps", json);
    state.customProps = json;
}

// Takes over the whole state, including position, health and `isDead`. Without `keepAll` this
// body's own slots stay as they are. An entity that is not a `Body` makes the cast throw.
void Body::clonePlayer(host::PlayerEntity& earlier, bool keepAll) {
    record("clonePlayer", earlier, keepAll);
    const Body& other = dynamic_cast<Body&>(earlier);
    state = other.state;
    announcedHand = other.announcedHand;
    if (!keepAll) return;
    inventory->stacks = other.inventory->stacks;
    enderChest->stacks = other.enderChest->stacks;
}

void Body::changeCurrentItem(int hotbarSlot) {
    record("changeCurrentItem", hotbarSlot);
    constexpr int hotbarSlots = 9;
    // A slot outside 0 to 8 is recorded but changes nothing.
    if (hotbarSlot < 0 || hotbarSlot >= hotbarSlots) return;
    state.heldSlot = hotbarSlot;
    noteHand();
}

void Body::addItem(int id, int num, int damage, bool isReverse, int maxDamage) {
    record("addItem", id, num, damage, isReverse, maxDamage);
    give({id, damage, num}, isReverse);
}

// Goes straight to the slot, without the currency conversion and stack limit of `give`.
void Body::addItemByIndex(int id, int num, int damage, int stackIndex) {
    record("addItemByIndex", id, num, damage, stackIndex);
    inventory->put(stackIndex, {id, damage, num});
}

// The enchantments appear only in the record; the stack does not carry them.
void Body::addEchantmentItem(int id, int num, int damage, const std::vector<host::Enchantment>& enchantments) {
    record("addEchantmentItem", id, num, damage, enchantments);
    give({id, damage, num}, false);
}

void Body::addEchantmentItemByIndex(int id, int num, int damage, const std::vector<host::Enchantment>& enchantments,
                                    int stackIndex) {
    record("addEchantmentItemByIndex", id, num, damage, enchantments, stackIndex);
    inventory->put(stackIndex, {id, damage, num});
}

void Body::replaceItem(int id, int num, int damage, int stackIndex, int clipBullet) {
    record("replaceItem", id, num, damage, stackIndex, clipBullet);
    inventory->put(stackIndex, {id, damage, num, clipBullet});
}

void Body::equipArmor(int id, int damage) {
    record("equipArmor", id, damage);
    inventory->put(armorSlotOf(id), {id, damage, 1});
}

void Body::addItemToEnderChest(int slot, int id, int num, int damage,
                               const std::vector<host::Enchantment>& enchantments) {
    record("addItemToEnderChest", slot, id, num, damage, enchantments);
    enderChest->put(slot, {id, damage, num});
}

void Body::addGunItemToEnderChest(int slot, int id, int num, int damage, int bullets) {
    record("addGunItemToEnderChest", slot, id, num, damage, bullets);
    enderChest->put(slot, {id, damage, num, bullets});
}

void Body::addGunItem(int id, int num, int damage, int bullets, bool isReverse) {
    record("addGunItem", id, num, damage, bullets, isReverse);
    give({id, damage, num, bullets}, isReverse);
}

void Body::setEntityHealth(double health) {
    record("setEntityHealth", health);
    changeHealth(health);
}

void Body::heal(double amount) {
    record("heal", amount);
    changeHealth(state.health + amount);
}

void Body::changeMaxHealth(double health, bool unChangeCurrent) {
    record("changeMaxHealth", health, unChangeCurrent);
    state.maxHealth = health;
    // Inside a death, only a health that the handler gives counts.
    if (unChangeCurrent && isDying) return void(state.health = std::min(state.health, health));
    // At 15 of 20, a new maximum of 30 leaves 15 if the current health is to stay, and otherwise
    // fills it to 30.
    changeHealth(unChangeCurrent ? state.health : health);
}

// Leaves the current health alone, even above the new maximum, until the next change of health
// limits it.
void Body::changeMaxHealthSingle(double health) {
    record("changeMaxHealthSingle", health);
    state.maxHealth = health;
}

void Body::setFoodLevel(int level) {
    record("setFoodLevel", level);
    // An absent food level stays absent.
    if (state.foodLevel) state.foodLevel = level;
}

// Raises no move event. `move` notices such a teleport by the changed position.
void Body::setPositionAndRotation(const Vector3& position, double yaw, double pitch) {
    record("setPositionAndRotation", position, yaw, pitch);
    state.position = position;
    state.yaw = yaw;
    state.pitch = pitch;
}

Vector3i Body::getBottomPos() const {
    const Vector3& feet = state.position;
    // Rounds down, also below zero: x -0.5 gives -1, and feet at y 64.5 give the block at 63.
    return VectorUtil::newVector3i(std::floor(feet.x), std::floor(feet.y) - 1, std::floor(feet.z));
}

void Body::setFlying(bool isFlying) {
    record("setFlying", isFlying);
    state.isFlying = isFlying;
}

void Body::setGlide(bool isOpenGlide) {
    record("setGlide", isOpenGlide);
    state.isGliding = isOpenGlide;
}

void Body::changeClothes(std::string_view partName, int clothesId) {
    record("changeClothes", partName, clothesId);
    state.clothes[std::string{partName}] = clothesId;
}

void Body::resetClothes(UserId user) {
    record("resetClothes", user);
    state.clothes.clear();
}

int Body::getClothesId(std::string_view partName) const {
    const auto found = state.clothes.find(std::string{partName});
    return found != state.clothes.end() ? found->second : 0;
}

void Body::changeNamePerspective(Rakssid viewer, bool isEnemy) {
    record("changeNamePerspective", viewer, isEnemy);
    state.namePerspectives[viewer] = isEnemy;
}

void Body::setBalances(const host::Balances& balances) {
    record("setBalances", balances.diamondBlues, balances.diamondGolds, balances.golds);
    state.balances = balances;
}

double Body::getDiamond() const {
    // Converts before adding, so the sum cannot overflow an integer.
    return static_cast<double>(state.balances.diamondBlues) + static_cast<double>(state.balances.diamondGolds);
}

void Body::setCurrency(double amount) {
    record("setCurrency", amount);
    changeCurrency(amount);
}

// Records the amount added, while the event carries the new total: 10 plus 5 reports 15.
void Body::addCurrency(double amount) {
    record("addCurrency", amount);
    changeCurrency(state.currency + amount);
}

void Body::subCurrency(double amount) {
    record("subCurrency", amount);
    // Has no lower limit, so the currency can fall below zero.
    changeCurrency(state.currency - amount);
}

void Body::addOwnVehicle(int vehicle) {
    record("addOwnVehicle", vehicle);
    state.ownVehicles.push_back(vehicle);
}

void Body::getOffVehicle() {
    record("getOffVehicle");
    state.vehicle.reset();
}

} // namespace gamelayer::standin
