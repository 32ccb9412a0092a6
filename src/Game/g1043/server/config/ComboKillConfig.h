#pragma once

#include "engine_base/value/Field.h"

namespace gamelayer::g1043 {

class GameMatch;

/// The kill notices of "ComboKill.csv", by combo id.
class ComboKillConfig {
public:
    void init(GameMatch& match, const Field& rows);
};

} // namespace gamelayer::g1043
