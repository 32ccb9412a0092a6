#pragma once

#include "engine_base/value/Field.h"

namespace gamelayer::g1043 {

class GameMatch;

/// The zone boxes of the royale, "AreaConfig.csv".
class AreaConfig {
public:
    void init(GameMatch& match, const Field& rows);
};

} // namespace gamelayer::g1043
