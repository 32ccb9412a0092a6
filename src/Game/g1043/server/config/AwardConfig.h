#pragma once

#include "engine_base/value/Field.h"

namespace gamelayer::g1043 {

class GameMatch;

/// A row of "AwardConfig.csv".
struct AwardRow {
    int id = 0;
    double exp = 0;
    double money = 0;
    double yaoshi = 0;
    double integral = 0;
};

/// The reward rows of "AwardConfig.csv": the win list and the lose list, by rank.
class AwardConfig {
public:
    void init(GameMatch& match, const Field& rows);
};

/// The first-game, random-map and VIP bonuses of "ExtraAwardConfig.csv".
class ExtraAwardConfig {
public:
    void init(GameMatch& match, const Field& rows);
};

/// The honour rates of "HonorExponentConfig.csv".
class HonorExponentConfig {
public:
    void init(GameMatch& match, const Field& rows);
};

/// The game types with a first-play bonus, "FirstAwardCheck.csv".
class FirstAwardCheck {
public:
    void init(GameMatch& match, const Field& rows);
};

} // namespace gamelayer::g1043
