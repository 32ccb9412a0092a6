/*
 * Keeps the hit points of blocks by position and wears them down with gun shots. Placing records
 * an owner and, where the equipped block gives one, a life; a shot lowers the recorded life, or
 * the configured one at the first hit on a map block, until the block turns into air. Three caches
 * share one position key, and the clearing methods use them to undo changes in the world.
 */
#include "Game/g1043/server/manager/BlockManager.h"

#include <vector>

#include "Game/g1043/server/GameMatch.h"
#include "engine_server/world/EngineWorld.h"

namespace gamelayer::g1043 {
namespace {

/// A placed block of an item that none of his equipped blocks is.
constexpr double defaultPlacedLife = 1;
constexpr std::string_view fragmentEffect = "fragment_block.effect";
constexpr double fragmentMs = 1000;
constexpr double fragmentScale = 2;
/// From a block's corner to its centre.
constexpr Vector3 toCentre{0.5, 0.5, 0.5};

std::string keyOf(const Vector3i& position) {
    return VectorUtil::hashVector3(position);
}

} // namespace

// The first equipped block with that ItemId decides, even when it has no Life. An ItemId that is
// no number matches nothing, since an empty optional differs from every int.
std::optional<double> BlockManager::placedLife(const GamePlayer& player, int itemId) const {
    for (const auto& [key, entry] : player.equip_blocks) {
        const Object* record = entry.if_object();
        if (!record) continue;
        const auto item = record->find("ItemId");
        if (item == record->end() || asNumber(item->value()) != itemId) continue;
        const auto life = record->find("Life");
        return life != record->end() ? asNumber(life->value()) : std::nullopt;
    }
    return defaultPlacedLife;
}

void BlockManager::onPlayerPlaceBlock(GamePlayer& player, int blockId, const Vector3i& blockPos) {
    const std::string key = keyOf(blockPos);
    // Without a life of its own, it is worn down as a map block of its id.
    if (const auto life = placedLife(player, blockId)) {
        BlockLifeCache[key] = *life;
    } else {
        BlockLifeCache.erase(key);
    }
    // A new block on the same spot takes over the record from the earlier owner.
    PlayerBlockCache.insert_or_assign(key, PlacedBlock{player.userId, blockPos});
    player.taskController.packingProgressData(player, TaskType::PlaceBlock, match.gameType);
}

bool BlockManager::onPlayerShootBlock(GamePlayer& player, const Vector3i& blockPos, int blockId, int gunId) {
    const GunRow* gun = match.config.guns.getGunByItemId(gunId);
    if (!gun) return false;
    const std::string key = keyOf(blockPos);
    double life = 0;
    if (const auto recorded = BlockLifeCache.find(key); recorded != BlockLifeCache.end()) {
        life = recorded->second;
    } else {
        life = match.config.blocks.getBlockLife(blockId);
        // A negative life refuses the hit before anything is recorded; a life of 0 passes and the
        // block goes at the first shot.
        if (life < 0) return false;
        // The first to damage a map block is the one whose restore brings it back.
        MapBlockCache.try_emplace(key, MapBlock{player.userId, blockPos, blockId});
    }
    // With 100 hit points and a gun that takes 30, three shots leave 70, 40 and 10, and the fourth
    // destroys the block at -20. A gun without hurtBlock takes 0.
    life -= gun->hurtBlock.value_or(0);
    if (life > 0) {
        BlockLifeCache[key] = life;
        return true;
    }
    match.room.engineWorld().setBlockToAir(blockPos);
    match.room.engineWorld().addSimpleEffect(fragmentEffect, VectorUtil::add3(blockPos, toCentre), 0, fragmentMs,
                                             everyone, fragmentScale);
    // The MapBlockCache entry stays, because clearPlayerBlock needs it to set the block back.
    BlockLifeCache.erase(key);
    PlayerBlockCache.erase(key);
    player.taskController.packingProgressData(player, TaskType::DestroyBlock, match.gameType);
    return true;
}

void BlockManager::clearPlayerBlock(const GamePlayer& player) {
    EngineWorld& world = match.room.engineWorld();
    std::vector<std::string> restored;
    for (const auto& [key, placed] : PlayerBlockCache) {
        if (placed.userId != player.userId) continue;
        world.setBlockToAir(placed.position);
        restored.push_back(key);
    }
    // After the placed ones, so that a map block comes back over a block placed on its spot.
    for (const auto& [key, damaged] : MapBlockCache) {
        if (damaged.userId != player.userId) continue;
        world.setBlock(damaged.position, damaged.blockId);
        restored.push_back(key);
    }
    // Erased only now, since erasing inside the loops would invalidate their iterators. A key that
    // is listed twice does no harm: the second erase finds nothing.
    for (const std::string& key : restored) {
        BlockLifeCache.erase(key);
        PlayerBlockCache.erase(key);
        MapBlockCache.erase(key);
    }
}

void BlockManager::clearAllBlock() {
    // Map blocks are not set back here; only their records go.
    for (const auto& [key, placed] : PlayerBlockCache) match.room.engineWorld().setBlockToAir(placed.position);
    BlockLifeCache.clear();
    PlayerBlockCache.clear();
    MapBlockCache.clear();
}

std::optional<double> BlockManager::lifeAt(const Vector3i& blockPos) const {
    const auto found = BlockLifeCache.find(keyOf(blockPos));
    if (found == BlockLifeCache.end()) return std::nullopt;
    return found->second;
}

} // namespace gamelayer::g1043
