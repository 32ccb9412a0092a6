#pragma once

#include "engine_base/value/Field.h"

namespace gamelayer::g1043 {

class GameMatch;

/// The stake chests of the duels, "ChestConfig.csv".
class ChestConfig {
public:
    void init(GameMatch& match, const Field& rows);

    /// The price of the chest of that id; 0 for an id that names no chest.
    double getChestMoneyById(int chestId) const;
};

} // namespace gamelayer::g1043
