#pragma once

#include <array>
#include <optional>
#include <vector>

#include "Game/g1035/server/Define.h"
#include "engine_base/util/VectorUtil.h"

namespace gamelayer {
class Field;
class Random;
} // namespace gamelayer

namespace gamelayer::g1035 {

/// A good of the home mode that a chest can give: its weight among the room's goods, and the range of its count.
struct ChestGood {
    int id;
    int probability;
    int numMin;
    int numMax;
};

/// Goods gained, by the home mode's item id.
struct Gain {
    int id;
    int num;
    friend bool operator==(const Gain&, const Gain&) = default;
};

/// What the chests of a room give: between `numMin` and `numMax` different goods.
struct ChestLoot {
    int numMin;
    int numMax;
    std::vector<ChestGood> items;
};

/// A room of the exploration space: a box from `startPos` to `startPos + size`, every bound included.
struct ExploreRoom {
    int id;
    Vector3 startPos;
    Vector3 size;
    int type;
    /// Breaking a block of this id inside the room discovers it.
    int findblockId;
    /// The launch of a wooden plate in the room.
    std::optional<Vector3> jumpblock;
    /// The weighted plates that must all be pressed to free the caged chests.
    std::vector<Vector3> pressure;
    std::vector<Vector3> chest;
    /// None: its chests are ordinary chests.
    std::optional<ChestLoot> loot;

    bool holds(const Vector3& position) const;
};

/// The exploration space, its rooms and the chests to be found in a match.
class RoomConfig {
public:
    static RoomConfig read(const Field& file);

    int getRoomSize() const { return static_cast<int>(rooms.size()); }
    /// The first room, in file order, whose box holds the block; none when no room does.
    const ExploreRoom* roomAt(const Vector3& position) const;
    /// Its id, 0 when no room holds the block.
    int getRoomId(const Vector3i& position) const;
    const ExploreRoom* room(int id) const;
    /// Within the space. The bounds are not those of a box: x and z exclude both ends, y excludes its lower end and
    /// reaches one block above the upper corner.
    bool isArea(const Vector3& position) const;
    bool isFindBlockId(int blockId) const;
    /// 0 for a room that is not listed.
    int getRoomFindBlockId(int roomId) const;
    int boxNum() const { return boxCount; }

    /// Different goods, in the order drawn, each with its count. It stops early once every good of positive weight
    /// is chosen, so a range above their number still ends.
    static std::vector<Gain> randomItem(Random& random, const std::vector<ChestGood>& items, int numMin, int numMax);
    static int randomItemNum(Random& random, const ChestGood& item);

private:
    Vector3 spaceStart;
    Vector3 spaceEnd;
    std::vector<ExploreRoom> rooms;
    std::vector<int> findblockIdlist;
    int boxCount = 0;
};

} // namespace gamelayer::g1035
