#pragma once

#include "engine_base/value/Field.h"

namespace gamelayer::g1043 {

class GameMatch;
class GamePlayer;

/// The airplane routes of the royale, "AirplaneConfig.csv", and the one that this match flies.
class AirplaneConfig {
public:
    void init(GameMatch& match, const Field& rows);

    /// The parachute rule for a falling player at that height.
    void ifOpenParachute(GameMatch& match, double y, GamePlayer& player) const;
};

} // namespace gamelayer::g1043
