/*
 * Keeps the prop rows in a map by item id and works out from it how hard a hit with the held item
 * is. The damage starts from the item's row, or from the bare-hand constant, and may grow by the
 * `AddDamage` of a matching record in the player's `equip_guns`.
 */
#include "Game/g1043/server/config/PropConfig.h"

#include "Game/g1043/server/GamePlayer.h"

namespace gamelayer::g1043 {
namespace {

/// A hit with an item that no row describes, or with the bare hand.
constexpr double bareHandDamage = 2;

std::string propText(const Field& cell) {
    return cell.hasValue() ? cell.text() : std::string{};
}

} // namespace

void PropConfig::init(GameMatch& /*match*/, const Field& rows) {
    for (const Field& row : rows.entries()) {
        // An empty cell stays apart from a 0: the hit later counts 2 for the empty one and 0 for
        // the other.
        const Field damage = row["Damage"];
        PropRow prop{.propId = row.integerKey(),
                     .itemId = row["ItemId"].required().integer(),
                     .name = propText(row["Name"]),
                     .image = propText(row["Image"]),
                     .damage = damage.hasValue() ? std::optional{damage.number()} : std::nullopt};
        // `emplace` leaves an existing entry alone and tells so in `second`, so a repeated item id
        // is reported instead of replacing the earlier row.
        if (!props.emplace(prop.itemId, std::move(prop)).second) row["ItemId"].fail("another prop has this item id");
    }
}

const PropRow* PropConfig::getPropByItemId(int itemId) const {
    const auto found = props.find(itemId);
    return found != props.end() ? &found->second : nullptr;
}

double PropConfig::getCurHandDamage(const GamePlayer& player) const {
    const int itemId = player.getHeldItemId();
    const PropRow* prop = getPropByItemId(itemId);
    // An item whose row gives no damage of its own hits like the bare hand.
    if (!prop) return bareHandDamage;
    const double damage = prop->damage.value_or(bareHandDamage);
    // The first record with the held item's id decides. With a row damage of 5 and an `AddDamage`
    // of 3 the result is 8; a matching record without a bonus gives 5. Entries that are not
    // objects are passed over.
    for (const auto& [slot, entry] : player.equip_guns) {
        const Object* record = entry.if_object();
        if (!record) continue;
        const auto found = record->find("ItemId");
        if (found == record->end() || asNumber(found->value()) != itemId) continue;
        const auto bonus = record->find("AddDamage");
        return damage + (bonus != record->end() ? asNumber(bonus->value()).value_or(0) : 0);
    }
    return damage;
}

} // namespace gamelayer::g1043
