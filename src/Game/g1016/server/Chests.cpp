/*
 * Keeps the loot chests by block position and fills one when it is opened. The constructor, an air
 * drop or a death notes a chest down, and its note is taken out when onChestOpen tries the three
 * fill methods in turn, of which the first to answer true ends the chain. An opening of a block
 * without a note therefore changes nothing.
 */
#include "Game/g1016/server/Chests.h"

#include "engine_base/define/BlockID.h"
#include "engine_server/Room.h"
#include "engine_server/inventory/InventoryUtil.h"
#include "engine_server/world/EngineWorld.h"
#include "host/server/ItemApi.h"

namespace gamelayer::g1016 {

Chests::Chests(Room& chestRoom, const GameConfig& gameConfig) : room(chestRoom), config(gameConfig) {
    // These pointers lead into the config's own rows, so the config must outlive this object and
    // its list must not change. Of two rows at one position the later gives the loot.
    for (const ConfiguredChest& row : config.chest.chest) chest.insert_or_assign(row.pos, &row);
}

void Chests::prepareChest() {
    for (const ConfiguredChest& row : config.chest.chest) room.engineWorld().setBlock(row.pos, row.itemId, row.yaw);
}

std::optional<Vector3i> Chests::prepareAirSupport(const Vector3i& point) {
    EngineWorld& world = room.engineWorld();
    for (int y = config.airSupport.heightHigh; y >= config.airSupport.heightLow; --y) {
        if (world.getBlockId({point.x, y, point.z}) == BlockID::AIR) continue;
        // With heights 90 to 60 and the top block at 64, the drop lies at 65; a block at 90 itself
        // puts it at 91.
        const Vector3i drop{point.x, y + 1, point.z};
        world.setBlock(drop, BlockID::CHEST);
        airSupportPos.insert(drop);
        return drop;
    }
    return std::nullopt;
}

void Chests::setPlayerChest(const Vector3i& pos, InventorySnapshot snapshot) {
    playerChestCache.insert_or_assign(pos, std::move(snapshot));
}

void Chests::onChestOpen(const Vector3i& pos, host::ChestInventory& inv) {
    // Each kind acts only on a chest of its own that it has not filled.
    fillPlayerChest(pos, inv) || fillAirSupport(pos, inv) || fillChest(pos, inv);
}

bool Chests::fillPlayerChest(const Vector3i& pos, host::ChestInventory& inv) {
    const auto stored = playerChestCache.find(pos);
    if (stored == playerChestCache.end()) return false;
    const InventorySnapshot carried = std::move(stored->second);
    playerChestCache.erase(stored);
    const int size = inv.getSizeInventory();
    int slot = 0;
    const auto put = [&](int id, int num) {
        // A zero amount takes no slot, so a gun without bullets fills just one. What comes after
        // the last slot is left out.
        if (num != 0 && slot < size) inv.initByItem(slot++, id, num, 0);
    };
    for (const InventoryEntry& item : carried.item) put(item.id, item.num);
    for (const InventoryEntry& armor : carried.armor) put(armor.id, armor.num);
    for (const InventoryEntry& gun : carried.gun) {
        put(gun.id, gun.num);
        put(config.weapon.getBulletIdByWeapon(gun.id), gun.bullets.value_or(0));
    }
    return true;
}

bool Chests::fillAirSupport(const Vector3i& pos, host::ChestInventory& inv) {
    if (!airSupportPos.erase(pos)) return false;
    // True though nothing is filled, so that the chain ends here and does not go on to a map chest
    // on the same block.
    if (!support.insert(pos).second) return true;
    inv.clearChest();
    config.airSupport.loot.fillItem(room.inventoryUtil(), inv, config.airSupport.types);
    return true;
}

bool Chests::fillChest(const Vector3i& pos, host::ChestInventory& inv) {
    const auto found = chest.find(pos);
    if (found == chest.end()) return false;
    const ConfiguredChest& row = *found->second;
    // Only the map's pointer goes; the row itself stays in the config, so the reference above
    // remains good.
    chest.erase(found);
    inv.clearChest();
    config.chest.loot.fillItem(room.inventoryUtil(), inv, row.types);
    return true;
}

} // namespace gamelayer::g1016
