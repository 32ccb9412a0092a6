#pragma once

#include <vector>

#include "engine_base/util/VectorUtil.h"

namespace gamelayer {

class Field;

namespace server {

/// Both ends included.
struct CountRange {
    int low = 0;
    int high = 0;

    /// From `[low, high]`.
    static CountRange read(const Field& range);
};

struct ExtraItem {
    int id = 0;
    int num = 0;
};

/// A candidate of a draw.
struct LootEntry {
    int id = 0;
    /// Its weight among the entries of its table. With 0 it is never drawn.
    int probability = 0;
    CountRange randomRange{};
    std::vector<ExtraItem> extraItems{};

    static LootEntry read(const Field& entry);
};

/// Candidates, and how many different ones a draw takes.
struct LootTable {
    std::vector<LootEntry> entries;
    CountRange numRange;

    /// Refuses a range that asks for more entries than can be drawn.
    static LootTable read(const Field& entryList, const Field& range);
};

/// What a draw gave.
struct DrawnItem {
    int id = 0;
    int num = 0;
    /// For a mode that hands them out; `fillItem` does not.
    std::vector<ExtraItem> extraItems{};
};

/// What one kind of chest may hold.
struct ChestLoot {
    LootTable food;
    LootTable equip;
    LootTable weapon;
    LootTable materials;

    /// From the keys `food` and `foodNumRange`, and likewise for the other three.
    static ChestLoot read(const Field& config);
};

/// One kind of chest, and where such chests stand.
struct RandomChest {
    ChestLoot loot;
    std::vector<Vector3i> pos;

    static RandomChest read(const Field& config);
};

} // namespace server
} // namespace gamelayer
