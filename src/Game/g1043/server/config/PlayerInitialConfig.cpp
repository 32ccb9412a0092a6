/*
 * Builds the default loadout object out of one configuration record. `init` first resets the
 * object to its empty shape, and one helper per section then fills its part of it, so the helpers
 * count on that shape being there. Guns, props and the block are looked up by item id in
 * `match.config`, whose tables must be filled before. An item without a row is left out silently.
 */
#include "Game/g1043/server/config/PlayerInitialConfig.h"

#include <string>

#include "Game/g1043/server/GameMatch.h"

namespace gamelayer::g1043 {
namespace {

/// The gun slots in the order of adding: a later one of the same gun type replaces an earlier one.
constexpr std::string_view gunSlots[] = {"rifle", "pistol", "closeIn", "snipe", "bazooka"};
/// The key of the block record.
constexpr std::string_view blockKey = "7";
constexpr double defaultArmorValue = 2;

/// A value of the map as it stands, or an empty text.
Value valueOrEmpty(const Field& field) {
    if (!field.exists()) return "";
    Value copy = field.value();
    return copy;
}

} // namespace

void PlayerInitialConfig::init(GameMatch& match, const Field& config) {
    Initial =
        Object{{"gun", Object{}}, {"prop", Array{}}, {"block", Object{}}, {"module", Object{}}, {"armor_value", 0}};
    // A slot that gives no number is looked up as item 0, and it adds nothing unless a gun row has
    // that id.
    for (const std::string_view slot : gunSlots) addGun(match, config[slot].integerOr(0));
    addProp(match, config["prop"]);
    addBlock(match, config["block"]);
    addModule(config["module"]);
    Initial["armor_value"] = config["armor_value"].numberOr(defaultArmorValue);
}

void PlayerInitialConfig::addGun(GameMatch& match, int gunId) {
    const GunRow* gun = match.config.guns.getGunByItemId(gunId);
    // The gun type becomes the key of the entry, so a gun without a type has no place here. A gun
    // of type 2 is stored under "2".
    if (!gun || !gun->gunType) return;
    objectAt(Initial, "gun")[std::to_string(*gun->gunType)] =
        Object{{"Id", gun->gunId}, {"ItemId", gun->itemId}, {"PropertyIds", gun->propertyIds}, {"AddDamage", 0}};
}

void PlayerInitialConfig::addProp(GameMatch& match, const Field& props) {
    Array& list = Initial["prop"].as_array();
    // Props are appended, not keyed: the same item listed twice gives two entries, in the order of
    // the configuration.
    for (const Field& entry : props.items()) {
        const PropRow* prop = match.config.props.getPropByItemId(entry["id"].integer());
        if (!prop) continue;
        list.push_back(Object{{"Id", prop->propId},
                              {"ItemId", prop->itemId},
                              {"PropertyIds", valueOrEmpty(entry["propertyIds"])},
                              {"AddValues", valueOrEmpty(entry["addValues"])}});
    }
}

void PlayerInitialConfig::addBlock(GameMatch& match, const Field& blockConfig) {
    const std::vector<Field> values = blockConfig.items();
    if (values.empty()) return;
    // The code below indexes `values[0]` to `values[3]`, so the length must be settled first. An
    // empty list has already returned and simply means no block.
    if (values.size() != 4) blockConfig.fail("expected four values: block item id, property ids, life and count");
    const PropRow* block = match.config.props.getPropByItemId(values[0].integer());
    if (!block) return;
    objectAt(Initial, "block")[blockKey] = Object{{"Id", block->propId},
                                                  {"ItemId", block->itemId},
                                                  {"PropertyIds", valueOrEmpty(values[1])},
                                                  {"Life", values[2].number()},
                                                  {"Count", values[3].count()}};
}

void PlayerInitialConfig::addModule(const Field& modules) {
    Object& list = objectAt(Initial, "module");
    int position = 0;
    for (const Field& module : modules.items()) {
        // Keys are positions counted from 1, as text: modules 12 and 15 become "1" with Id 12 and
        // "2" with Id 15.
        list[std::to_string(++position)] = Object{{"Id", module.integer()}};
    }
}

} // namespace gamelayer::g1043
