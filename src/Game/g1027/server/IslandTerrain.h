#pragma once

#include "Game/common/snowball/HitCounter.h"
#include "Game/g1027/server/GameConfig.h"
#include "engine_server/Room.h"

namespace gamelayer::g1027 {

/// How the island changes while the match runs: the cages open at the start, walls fall at their seconds, bridge
/// items lay bridges, and snowballs appear at their points and chip the blocks that they hit.
class IslandTerrain {
public:
    IslandTerrain(Room& matchRoom, const GameConfig& gameConfig);

    void prepareBlockHardness() const;
    void generateIslandWall() const;
    /// Every cage becomes air, with the layer of blocks just below it.
    void removeFootBlock() const;
    void deleteIslandWall(int second) const;
    void generateSnowBallByTime(int second) const;
    void onSnowballHit(const Vector3& position) { hits.onSnowballHit(position); }
    /// From the block under his feet, in the direction of his yaw.
    void buildBridge(int itemId, double yaw, const Vector3i& start) const;

private:
    void showWallMessage(const IslandWall& wall) const;

    Room& room;
    const GameConfig& config;
    common::HitCounter hits;
};

} // namespace gamelayer::g1027
