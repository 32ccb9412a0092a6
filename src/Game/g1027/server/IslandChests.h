#pragma once

#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "Game/g1027/server/GameConfig.h"
#include "engine_base/Random.h"

namespace gamelayer::host {
class ChestInventory;
}

namespace gamelayer::g1027 {

/// The chests that the match places in the chest boxes of the map. A placed chest stays empty until somebody first
/// opens it; then a content of its loot group is drawn by weight, each content at most once a match. Chests of the
/// map itself are never filled.
class IslandChests {
public:
    IslandChests(Room& matchRoom, const ChestConfig& chestConfig);

    /// One chest in each box, on solid ground with room above it.
    void prepareChest();
    void fillChest(const Vector3i& position, host::ChestInventory& inventory);

private:
    void randomArea(const ChestArea& area);
    void randomChestInventory(host::ChestInventory& inventory, int group);
    /// None when the group has no content left: the chest then stays empty.
    std::optional<int> randomChestId(int group, int totalWeight);

    Room& room;
    const ChestConfig& config;
    /// The contents drawn so far, by their place in the draw rows.
    std::vector<bool> isChoose;
    /// Placed chests not filled yet, by position key, with their loot group.
    std::map<std::string, int> tempChestTeamId;
    std::set<std::string> hasOpenChest;
    /// Reseeded from the clock before every draw.
    Random random{0};
};

} // namespace gamelayer::g1027
