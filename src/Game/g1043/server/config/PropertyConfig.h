#pragma once

#include "engine_base/value/Field.h"

namespace gamelayer::g1043 {

class GameMatch;

/// The weapon properties of "PropertyConfig.csv": one shared object per row.
class PropertyConfig {
public:
    void init(GameMatch& match, const Field& rows);
};

} // namespace gamelayer::g1043
