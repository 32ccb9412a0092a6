#pragma once

#include <map>
#include <vector>

#include "Game/common/area/Area.h"
#include "engine_base/util/VectorUtil.h"
#include "engine_base/value/Field.h"

namespace gamelayer::g1043 {

class GameMatch;

/// The no-build boxes of "BlockSafeArea.csv" and the lives of map blocks, "MapBlock.csv".
class BlockConfig {
public:
    void initBlockSafeAreas(GameMatch& match, const Field& rows);
    void initMapBlocks(GameMatch& match, const Field& rows);

    /// Within any box, its faces included.
    bool inSafeArea(const Vector3& position) const;
    /// The hit points of a map block of that id; -1 for an id that guns cannot damage.
    double getBlockLife(int blockId) const;

private:
    std::vector<common::Area> SafeAreas;
    std::map<int, double> MapBlocks;
};

} // namespace gamelayer::g1043
