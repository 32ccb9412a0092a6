#pragma once

#include "engine_base/value/Field.h"

namespace gamelayer::g1043 {

class GameMatch;

/// The guns of "GunConfig.csv", by item id, and their pools by category; hands their settings to the host.
class GunConfig {
public:
    void init(GameMatch& match, const Field& rows);
};

} // namespace gamelayer::g1043
