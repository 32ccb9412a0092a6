/*
 * Places one chest in each configured box and fills it when it is first opened. Placing a chest
 * stores its loot group under a key made from its position, and opening it looks that key up,
 * draws a content row of the group by weight and puts the items in. The drawn rows are remembered
 * across all chests, so each draw narrows what later chests of the same group can get.
 */
#include "Game/g1027/server/IslandChests.h"

#include "Game/common/random/ClockSeed.h"
#include "engine_base/LogUtil.h"
#include "engine_base/define/BlockID.h"
#include "engine_server/Room.h"
#include "engine_server/world/EngineWorld.h"
#include "host/server/ItemApi.h"

namespace gamelayer::g1027 {

namespace {

/// So many columns of a box are tried before the box is left without a chest.
constexpr int columnTries = 20;

} // namespace

IslandChests::IslandChests(Room& matchRoom, const ChestConfig& chestConfig)
    : room(matchRoom), config(chestConfig), isChoose(chestConfig.chestTeam.size(), false) {}

void IslandChests::prepareChest() {
    for (const ChestArea& area : config.area) randomArea(area);
}

void IslandChests::randomArea(const ChestArea& area) {
    const server::EngineWorld& world = room.engineWorld();
    const auto isFree = [&](int x, int y, int z) { return world.getBlockId({x, y, z}) == BlockID::AIR; };
    for (int attempt = 0; attempt < columnTries; ++attempt) {
        const int x = room.random().between(area.box.min.x, area.box.max.x);
        const int z = room.random().between(area.box.min.z, area.box.max.z);
        // The walk goes downward, so the highest fitting ground wins. With ground at 63 and air at
        // 64 and 65, the chest stands at 64. Ground at the very top of the box puts the chest one
        // block above it.
        for (int y = area.box.max.y; y >= area.box.min.y; --y) {
            const int ground = world.getBlockId({x, y, z});
            // A chest does not count as ground, so overlapping boxes never stack one chest on
            // another.
            if (ground == BlockID::AIR || ground == BlockID::CHEST) continue;
            if (!isFree(x, y + 1, z) || !isFree(x, y + 2, z)) continue;
            const Vector3i place{x, y + 1, z};
            tempChestTeamId[VectorUtil::hashVector3(place)] = area.chestTeamId;
            room.engineWorld().setBlock(place, BlockID::CHEST);
            return;
        }
    }
    room.log().hostLog("chest box " + std::to_string(area.id) + " has no ground for a chest");
}

void IslandChests::fillChest(const Vector3i& position, host::ChestInventory& inventory) {
    const std::string key = VectorUtil::hashVector3(position);
    // Later openings stop here, before the clearing below, so whatever players took or left stays
    // as it is.
    if (hasOpenChest.contains(key)) return;
    if (const auto placed = tempChestTeamId.find(key); placed != tempChestTeamId.end()) {
        const int group = placed->second;
        tempChestTeamId.erase(placed);
        inventory.clearChest();
        randomChestInventory(inventory, group);
    }
    hasOpenChest.insert(key);
}

void IslandChests::randomChestInventory(host::ChestInventory& inventory, int group) {
    int totalWeight = 0;
    for (std::size_t index = 0; index < config.chestTeam.size(); ++index) {
        const ChestDraw& draw = config.chestTeam[index];
        // This filter must match the one in randomChestId, or the drawn number could lie beyond
        // the last row walked.
        if (draw.chestTeamId == group && !isChoose[index]) totalWeight += draw.weight;
    }
    const std::optional<int> chestId = randomChestId(group, totalWeight);
    if (!chestId) return;
    const auto content = config.chest.find(*chestId);
    if (content == config.chest.end()) return;
    int slot = 0;
    for (const ChestItem& item : content->second) {
        if (item.enchantments.empty())
            inventory.initByItem(slot, item.itemId, item.num, item.meta);
        else
            inventory.addEchantmentItem(slot, item.itemId, item.num, item.meta, item.enchantments);
        ++slot;
    }
}

std::optional<int> IslandChests::randomChestId(int group, int totalWeight) {
    random.reseed(common::reversedSecondSeed(room.clock().now()));
    // Both ends are drawn: the first row walked covers one value more than its weight.
    const int drawn = random.between(0, totalWeight);
    int sum = 0;
    for (std::size_t index = 0; index < config.chestTeam.size(); ++index) {
        const ChestDraw& draw = config.chestTeam[index];
        if (draw.chestTeamId != group || isChoose[index]) continue;
        // With open weights 3 and 2 the total is 5: 0 to 3 pick the first row, 4 and 5 the second.
        // The shared bound 3 goes to the earlier row.
        if (sum <= drawn && drawn <= sum + draw.weight) {
            isChoose[index] = true;
            return draw.chestId;
        }
        sum += draw.weight;
    }
    return std::nullopt;
}

} // namespace gamelayer::g1027
