// The player's loadout, the weapon properties that its items carry, his armour, the pick-ups that the supplies hand
// over, and the royale's temporary loadout and panels.

#include <algorithm>
#include <set>

#include "Game/g1043/server/GameMatch.h"
#include "Game/g1043/server/property/BaseProperty.h"
#include "engine_base/util/NumberUtil.h"

namespace gamelayer::g1043 {
namespace {

/// Every gun goes in with a full clip of this many bullets.
constexpr int loadoutClip = 1000;
/// A gadget at position i (from 1) sits in hotbar slot `gadgetSlotBase` + i.
constexpr int gadgetSlotBase = 5;

std::optional<int> itemIdOf(const Value& record) {
    return asInteger(member(record, "ItemId"));
}

/// Stored as a text or, for a single id, as a number.
std::string propertyIdsOf(const Value& record) {
    return asText(member(record, "PropertyIds")).value_or("");
}

/// The hotbar slot of a gun type given as a text, "1" to "5".
std::optional<int> gunSlotOf(std::string_view type) {
    // The slot is one below the type, so "1" gives slot 0 and "5" gives slot 4. Text that is no
    // whole number in that range gives nothing, and the callers then skip the gun.
    const auto number = toNumber(type);
    const auto whole = number ? toInteger<int>(*number) : std::nullopt;
    if (!whole || *whole < GunType::Rifle || *whole > GunType::Bazooka) return std::nullopt;
    return *whole - 1;
}

/// The hotbar slot of a block record's key.
std::optional<int> blockSlotOf(std::string_view key) {
    // A block sits one slot above its key, so key "4" means slot 5, right below the first gadget
    // slot, 6. Negative keys are refused.
    const auto number = toNumber(key);
    const auto whole = number ? toInteger<int>(*number) : std::nullopt;
    if (!whole || *whole < 0) return std::nullopt;
    return *whole + 1;
}

/// A count for the host, when the number fits.
std::optional<int> countOf(double number) {
    // The cut to a whole number comes before the test, so 0.6 becomes 0 and yields nothing, while
    // 2.9 yields 2.
    const auto count = truncateTo<int>(number);
    if (!count || *count <= 0) return std::nullopt;
    return count;
}

// A missing member or one of the wrong kind becomes an empty object, so the loadout loops simply
// find nothing to do.
Object objectOr(const Value& value) {
    return value.is_object() ? value.get_object() : Object{};
}

Array arrayOr(const Value& value) {
    return value.is_array() ? value.get_array() : Array{};
}

/// Every item that the loadout carries, with its property ids.
std::vector<std::pair<int, std::string>> loadoutItems(const GamePlayer& player) {
    // The ids are copied out, so a caller may run property hooks while walking the list without
    // depending on the loadout records staying as they are. Records without a usable item id are
    // left out.
    std::vector<std::pair<int, std::string>> items;
    const auto add = [&](const Value& record) {
        if (const auto itemId = itemIdOf(record)) items.emplace_back(*itemId, propertyIdsOf(record));
    };
    for (const auto& [type, record] : player.equip_guns) add(record);
    for (const Value& record : player.equip_props) add(record);
    for (const auto& [key, record] : player.equip_blocks) add(record);
    return items;
}

/// Detaches what was attached for that item, once: an item whose properties were never attached, or are gone, changes
/// nothing.
void detach(GamePlayer& player, const std::string& itemKey) {
    const auto found = player.allProperties.find(itemKey);
    if (found == player.allProperties.end()) return;
    // The list leaves the map before its hooks run. A hook that looks the item up again finds no
    // entry, so the same properties cannot be detached twice.
    const auto properties = std::move(found->second);
    player.allProperties.erase(found);
    for (const auto& property : properties) property->onPlayerRemove(player);
}

} // namespace

// Rebuilds the inventory from the loadout records, then brings `allProperties` in line with them:
// newly carried items get their properties attached, and items no longer carried get theirs
// detached. It reads only the records, so setInitial or resetEquip must have changed those
// beforehand.
void GamePlayer::initEquipItems() {
    clearInv();
    // In the royale the guns start with their clip alone.
    const bool withSpareBullets = !match.config.isChicken();
    for (const auto& [type, record] : equip_guns) {
        const auto slot = gunSlotOf(type);
        const auto itemId = itemIdOf(record);
        if (!slot || !itemId) continue;
        replaceItem(*itemId, 1, 0, *slot, loadoutClip);
        const GunRow* gun = match.config.guns.getGunByItemId(*itemId);
        if (!withSpareBullets || !gun || !gun->bulletId || !gun->spareBullet) continue;
        if (const auto spare = countOf(*gun->spareBullet)) addItem(*gun->bulletId, *spare, 0, true);
    }
    int position = 0;
    for (const Value& record : equip_props) {
        // The position advances even for a record without an item id, so later gadgets keep their
        // places: the third one goes to slot 8 whether or not the second is usable.
        ++position;
        if (const auto itemId = itemIdOf(record)) replaceItem(*itemId, 1, 0, gadgetSlotBase + position, 0);
    }
    for (const auto& [key, record] : equip_blocks) {
        const auto slot = blockSlotOf(key);
        const auto itemId = itemIdOf(record);
        const auto count = asInteger(member(record, "Count"));
        if (slot && itemId && count) replaceItem(*itemId, *count, 0, *slot, 0);
    }
    // The royale's respawn takes away the guns that he picked up and gives back his own: the properties follow.
    std::set<std::string> carried;
    for (const auto& [itemId, propertyIds] : loadoutItems(*this)) {
        carried.insert(std::to_string(itemId));
        // Items that are still attached are passed over, because attaching them again would run
        // onPlayerGet a second time on each respawn.
        if (!allProperties.contains(std::to_string(itemId))) onGetProperties(itemId, propertyIds);
    }
    // The keys are gathered first because detach erases from `allProperties`, which must not
    // happen while the loop above is walking that map.
    std::vector<std::string> lost;
    for (const auto& [itemId, properties] : allProperties) {
        if (!carried.contains(itemId)) lost.push_back(itemId);
    }
    for (const std::string& itemKey : lost) detach(*this, itemKey);
}

// Attaches the properties of the whole loadout without looking at what is attached already, unlike
// initEquipItems, which only fills in what is absent.
void GamePlayer::initEquipItemsAttr() {
    // The host keeps the damage on his entity, which a second login carries over.
    const bool withDamage = !hasGunDamage;
    // The old value is kept in `withDamage` before the flag is raised, so all guns of this first
    // run get their damage, and later runs add none.
    hasGunDamage = true;
    for (const auto& [type, record] : equip_guns) {
        const auto itemId = itemIdOf(record);
        if (!itemId) continue;
        onGetProperties(*itemId, propertyIdsOf(record));
        if (withDamage) addGunDamage(*itemId, asNumber(member(record, "AddDamage")).value_or(0));
    }
    for (const Value& record : equip_props) {
        if (const auto itemId = itemIdOf(record)) onGetProperties(*itemId, propertyIdsOf(record));
    }
    for (const auto& [key, record] : equip_blocks) {
        if (const auto itemId = itemIdOf(record)) onGetProperties(*itemId, propertyIdsOf(record));
    }
}

// Runs the get hooks and then files the list under the item id, where equip, use and removal look
// for it. An existing entry is replaced without its onPlayerRemove hooks, so a caller that swaps
// an item has to detach the old entry first.
void GamePlayer::onGetProperties(int itemId, std::string_view propertyIds) {
    auto properties = match.config.properties.getPropertyByIds(propertyIds);
    for (const auto& property : properties) property->onPlayerGet(*this);
    allProperties.insert_or_assign(std::to_string(itemId), std::move(properties));
}

void GamePlayer::onRemoveProperties(int itemId, std::string_view /*propertyIds*/) {
    // The ids name the same properties as those attached, which are the ones that must go.
    detach(*this, std::to_string(itemId));
}

// Moves the active item from one to another: the old item's unload hooks run before the new item's
// equip hooks, so the effects of the two do not overlap. Equipping the item already in use does
// nothing.
void GamePlayer::onEquipItem(int itemId) {
    if (itemId == curUseItemId) return;
    onUnloadItem(curUseItemId);
    // Recorded even for an item without properties, since onUsedItem and the next switch both go
    // by this id.
    curUseItemId = itemId;
    const auto found = allProperties.find(std::to_string(itemId));
    if (found == allProperties.end()) return;
    // The hooks get the player and may lead to changes in `allProperties`, so the loop walks a
    // copy of the list.
    const auto properties = found->second;
    for (const auto& property : properties) property->onPlayerEquip(*this);
}

// Runs the unload hooks only. The properties stay attached and `curUseItemId` stays as it was,
// which onEquipItem relies on when it sets the new id itself.
void GamePlayer::onUnloadItem(int itemId) {
    const auto found = allProperties.find(std::to_string(itemId));
    if (found == allProperties.end()) return;
    const auto properties = found->second;
    for (const auto& property : properties) property->onPlayerUnload(*this);
}

// The properties are those of the item in use, not of one named by the caller. `damage` is passed
// on by reference, so each property works on the value that the one before it left, and their
// order can matter.
void GamePlayer::onUsedItem(GamePlayer& target, double& damage) {
    const auto found = allProperties.find(std::to_string(curUseItemId));
    if (found == allProperties.end()) return;
    const auto properties = found->second;
    for (const auto& property : properties) property->onPlayerUsed(*this, target, damage);
}

// Armour starts full, at the `armor_value` of the moment; a later change of that field has no
// effect here until this runs again.
void GamePlayer::initDefense() {
    armour.curDefense = armor_value;
    armour.maxDefense = armor_value;
    updateDefense();
}

// With `changeCur` the armour is filled up to the new maximum, not just raised by the difference:
// 50 of 100 plus 20 becomes 120 of 120, and without it 50 of 120.
void GamePlayer::addMaxDefense(double defense, bool changeCur) {
    armour.maxDefense += defense;
    if (changeCur) armour.curDefense = armour.maxDefense;
    updateDefense();
}

// The current value may not stay above the maximum. Taking 30 from 80 of 100 leaves 70 of 70,
// while 50 of 100 becomes 50 of 70 unless `changeCur` asks for a full 70.
void GamePlayer::subMaxDefense(double defense, bool changeCur) {
    armour.maxDefense -= defense;
    if (changeCur || armour.maxDefense < armour.curDefense) armour.curDefense = armour.maxDefense;
    updateDefense();
}

// The gain is capped at the maximum: 90 of 100 plus 20 gives 100.
void GamePlayer::addDefense(double defense) {
    armour.curDefense = std::min(armour.curDefense + defense, armour.maxDefense);
    updateDefense();
}

// The armour works out the result and reports through `changed` whether its value moved, so a hit
// that leaves it alone causes no update.
double GamePlayer::subDefense(double damage) {
    bool changed = false;
    const double passes = armour.subDefense(damage, changed);
    if (changed) updateDefense();
    return passes;
}

void GamePlayer::updateDefense() const {
    armour.updateDefense(*this);
}

// Each gun of the loadout is served on its own, so two guns with the same bullet both add to it. A
// gun with 30 bullets a pick-up gets 45 at a `coe` of 1.5; a product below 1 adds nothing.
void GamePlayer::onPickUpBullet(double coe) {
    for (const auto& [type, record] : equip_guns) {
        const auto itemId = itemIdOf(record);
        const GunRow* gun = itemId ? match.config.guns.getGunByItemId(*itemId) : nullptr;
        if (!gun || !gun->bulletId || !gun->pickupBulletNum) continue;
        if (const auto bullets = countOf(*gun->pickupBulletNum * coe)) addItem(*gun->bulletId, *bullets, 0, true);
    }
}

// replaceItem sets a count and does not add to it, so the present number goes into the sum: 12
// held and a value of 20 put 32 into the slot.
void GamePlayer::onPickUpBlock(double value) {
    for (const auto& [key, record] : equip_blocks) {
        const auto slot = blockSlotOf(key);
        const auto itemId = itemIdOf(record);
        if (!slot || !itemId) continue;
        const auto count = truncateTo<int>(getItemNumById(*itemId) + value);
        if (count) replaceItem(*itemId, *count, 0, *slot, 0);
    }
}

// Swaps the gun of one type for the picked-up one. Nothing is touched until the player is known to
// be alive and the new gun to have a row, a type and a slot, so a refused pick-up leaves the old
// gun in place.
void GamePlayer::onPickupGun(int gunId, int bullets) {
    if (!isLife) return;
    const GunRow* gun = match.config.guns.getGunByItemId(gunId);
    if (!gun || !gun->gunType) return;
    const std::string type = std::to_string(*gun->gunType);
    const auto slot = gunSlotOf(type);
    if (!slot) return;
    std::optional<int> oldItem;
    int oldBullets = 0;
    // The old item and its bullets are read now, because the record is overwritten next and the
    // slot is refilled further down.
    if (const auto held = equip_guns.find(type); held != equip_guns.end()) {
        oldItem = itemIdOf(held->value());
        oldBullets = getBulletNum(*slot);
    }
    // The record has the same members as those of the loadout, since initEquipItems and the bullet
    // pick-up read it like any other. The gun brings no added damage.
    equip_guns[type] =
        Object{{"Id", gun->gunId}, {"ItemId", gun->itemId}, {"PropertyIds", gun->propertyIds}, {"AddDamage", 0}};
    if (oldItem) {
        removeItem(*oldItem, 1);
        const GunRow* old = match.config.guns.getGunByItemId(*oldItem);
        // A gun without a row counts as the lowest quality.
        const bool better = old && old->quality.value_or(Quality::General) > gun->quality.value_or(Quality::General);
        // The old gun stays on the ground with the bullets it had left. The player's id goes along
        // only if that gun was of strictly higher quality than the new one; equal quality passes
        // none.
        match.supplies.addLyingGun(match.now(), getPosition(), *oldItem, oldBullets,
                                   better ? std::optional{userId} : std::nullopt);
        // Detaching comes before the new gun's properties are attached. When both guns have the
        // same item id they share one key, and the reverse order would strip the properties just
        // gained.
        if (old) onRemoveProperties(*oldItem, old->propertyIds);
    }
    replaceItem(gunId, 1, 0, *slot, bullets);
    onGetProperties(gunId, gun->propertyIds);
    onPickUpWeapon(gun->quality.value_or(Quality::General));
}

// Counts pick-ups by quality; a quality other than these three changes nothing.
void GamePlayer::onPickUpWeapon(int quality) {
    if (quality == Quality::Rare) ++qualitySupplys.rare;
    if (quality == Quality::Epic) ++qualitySupplys.epic;
    if (quality == Quality::Legend) ++qualitySupplys.legend;
}

// Fills the records only. The inventory follows with initEquipItems and the armour with
// initDefense, so both have to run afterwards.
void GamePlayer::setInitial() {
    const Object& initial = match.config.initial.getInitialConfig();
    equip_guns = objectOr(member(initial, "gun"));
    equip_props = arrayOr(member(initial, "prop"));
    equip_blocks = objectOr(member(initial, "block"));
    equip_modules = objectOr(member(initial, "module"));
    armor_value = asNumber(member(initial, "armor_value")).value_or(0);
}

// Puts blocks, gadgets and guns back to the kept loadout, and leaves everything as it is when none
// was kept. Modules and `armor_value` are not part of it.
void GamePlayer::resetEquip() {
    if (!original_equip) return;
    equip_blocks = objectOr(member(*original_equip, "equip_blocks"));
    equip_props = arrayOr(member(*original_equip, "equip_props"));
    equip_guns = objectOr(member(*original_equip, "equip_guns"));
}

void GamePlayer::setWeaponInfo() {
    const int held = getHeldItemId();
    // Packets go out only when the held item changes, so repeated calls with the same item cost
    // nothing.
    if (held == curWeapon) return;
    curWeapon = held;
    const GunRow* gun = held != 0 ? match.config.guns.getGunByItemId(held) : nullptr;
    // Empty hands and an item that is no gun are treated alike: the panel is hidden.
    if (!gun) return match.packets.sendVortiqHideChickenWarning(rakssid, 4);
    Array properties;
    // The list comes from the gun's row, not from `allProperties`, so it does not depend on what
    // is attached.
    for (const auto& property : match.config.properties.getPropertyByIds(gun->propertyIds))
        properties.push_back(Object{{"img", property->config.icon}, {"name", property->config.name}});
    match.packets.sendVortiqWeaponInfo(rakssid, Object{{"img", gun->image},
                                                       {"damage", gun->attack ? toText(*gun->attack) : ""},
                                                       {"speed", toText(gun->shootSpeed)},
                                                       {"properties", std::move(properties)}});
}

// Without an id there is no weapon close by, and the client is told to hide its warning; with one,
// only the fields change.
void GamePlayer::resetClosestWeapon(std::optional<EntityId> id, double distance) {
    closestWeapon = {id, distance};
    if (!id) match.packets.sendVortiqHideChickenWarning(rakssid, 3);
}

} // namespace gamelayer::g1043
