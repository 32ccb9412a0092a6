/*
 * Pays a miner for each matching block broken inside a box: the held tool scales both pay and
 * score, and then takes the wear. The constructor sorts the two configured corners into min and
 * max, on which inArea relies.
 */
#include "Game/g1029/server/Mines.h"

#include <algorithm>
#include <cmath>

#include "Game/g1029/server/GameMatch.h"
#include "engine_server/world/EngineWorld.h"

namespace gamelayer::g1029 {

GameMineResource::GameMineResource(GameMatch& towerMatch, const MineRow& mineRow)
    : row(mineRow),
      min{std::min(row.corner1.x, row.corner2.x), std::min(row.corner1.y, row.corner2.y),
          std::min(row.corner1.z, row.corner2.z)},
      max{std::max(row.corner1.x, row.corner2.x), std::max(row.corner1.y, row.corner2.y),
          std::max(row.corner1.z, row.corner2.z)},
      match(towerMatch) {
    // The mark "#" stands for a mine without an effect.
    if (row.effect == "#") return;
    const Vector3 centre{(min.x + max.x) / 2.0, (min.y + max.y) / 2.0, (min.z + max.z) / 2.0};
    match.room.engineWorld().addSimpleEffect(row.effect, centre, row.yaw, EngineWorld::forever);
}

// Both ends belong to the box, so equal corners still hold one block.
bool GameMineResource::inArea(const Vector3i& position) const {
    return position.x >= min.x && position.x <= max.x && position.y >= min.y && position.y <= max.y &&
           position.z >= min.z && position.z <= max.z;
}

void GameMineResource::breakBlock(GamePlayer& player, const Vector3i& position, int blockId) const {
    if (!inArea(position) || blockId != row.blockId) return;
    // The tool's factors are read before it wears, so a tool that breaks still pays by its own.
    const int tool = player.getHeldItemId();
    // Rounded down: 3 at a factor of 1.5 pays 4.
    const double amount = std::floor(row.num * match.config.getMoneyPercent(tool));
    if (row.itemId == goldItem) {
        player.addMoney(amount);
    } else {
        player.addItem(row.itemId, static_cast<int>(amount), 0);
    }
    // Kept with its fraction; onGameEnd rounds the sum once.
    player.resourceScore += row.score * match.config.getDigScore(tool);
    player.onBreakBlock(row.damage);
}

} // namespace gamelayer::g1029
