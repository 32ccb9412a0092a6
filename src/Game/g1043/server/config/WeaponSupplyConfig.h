#pragma once

#include "engine_base/value/Field.h"

namespace gamelayer::g1043 {

class GameMatch;

/// The guns that lie in the royale's world, placed in waves by weapon area.
class WeaponSupplyConfig {
public:
    void initQuality(GameMatch& match, const Field& rows);
    void initArea(GameMatch& match, const Field& rows);
    /// Also builds the streams and places wave 1.
    void initPosition(GameMatch& match, const Field& rows);

    /// Places wave number `times`.
    void randomSupply(GameMatch& match, int times);
    /// The number of the last wave placed; 1 after the load.
    int getRandomTimes() const;
};

} // namespace gamelayer::g1043
