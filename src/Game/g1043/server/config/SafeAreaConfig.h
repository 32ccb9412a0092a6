#pragma once

#include "engine_base/value/Field.h"

namespace gamelayer::g1043 {

class GameMatch;

/// The zone trees of the royale, "SafeAreaConfig.csv": the tree drawn at load and its steps.
class SafeAreaConfig {
public:
    void init(GameMatch& match, const Field& rows);
};

} // namespace gamelayer::g1043
