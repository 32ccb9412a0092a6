#pragma once

#include "engine_base/value/Field.h"

namespace gamelayer::g1043 {

class GameMatch;

/// The no-build boxes of "BlockSafeArea.csv" and the lives of map blocks, "MapBlock.csv".
class BlockConfig {
public:
    void initBlockSafeAreas(GameMatch& match, const Field& rows);
    void initMapBlocks(GameMatch& match, const Field& rows);
};

} // namespace gamelayer::g1043
