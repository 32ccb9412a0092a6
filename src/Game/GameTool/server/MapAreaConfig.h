#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine_base/value/Field.h"

namespace gamelayer::server {
class EngineWorld;
}

namespace gamelayer::g9999 {

/// A box of the map, both corners included, and the block to look for in it.
struct MapArea {
    Vector3i startPos;
    Vector3i endPos;
    int blockId;
    int meta;

    static MapArea read(const Field& row);
    /// By x, then y, then z. None if the start lies beyond the end on any axis.
    std::vector<Vector3i> findBlockPos(const server::EngineWorld& world) const;
};

/// The boxes of "MapArea.csv".
class MapAreaConfig {
public:
    static constexpr char resultFile[] = "MapAreaConfigResult.csv";

    explicit MapAreaConfig(const Field& table);

    /// The text of the result table: a numbered line for each block that was found, box by box in ascending order.
    std::string scan(const server::EngineWorld& world) const;

private:
    std::map<int, MapArea> areas;
};

} // namespace gamelayer::g9999
