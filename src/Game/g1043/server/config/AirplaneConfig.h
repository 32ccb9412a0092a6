#pragma once

#include "engine_base/value/Field.h"

namespace gamelayer::g1043 {

class GameMatch;

/// The airplane routes of the royale, "AirplaneConfig.csv", and the one that this match flies.
class AirplaneConfig {
public:
    void init(GameMatch& match, const Field& rows);
};

} // namespace gamelayer::g1043
