#pragma once

#include "engine_base/value/Field.h"

namespace gamelayer::g1043 {

class GameMatch;

/// The supply kinds of "SupplySetting.csv" and the supply points of "SupplyConfig.csv".
class SupplyConfig {
public:
    void initSupplySetting(GameMatch& match, const Field& rows);
    void initSupply(GameMatch& match, const Field& rows);
};

} // namespace gamelayer::g1043
