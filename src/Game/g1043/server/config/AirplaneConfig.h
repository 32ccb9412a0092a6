#pragma once

#include <map>

#include "engine_base/util/VectorUtil.h"
#include "engine_base/value/Field.h"

namespace gamelayer::g1043 {

class GameMatch;
class GamePlayer;

/// An airplane route of "AirplaneConfig.csv".
struct AirplaneRow {
    int id = 0;
    Vector3 startPos;
    Vector3 endPos;
    /// Blocks a second, above 0.
    double speed = 0;
    /// How fast a player falls once he has jumped, along the ground and downwards.
    double horizontalSpeed = 0;
    double verticalSpeed = 0;
};

/// The airplane routes of the royale, "AirplaneConfig.csv", and the one that this match flies.
class AirplaneConfig {
public:
    void init(GameMatch& match, const Field& rows);

    /// The drawn route, or the route of id 1 when none has the drawn id.
    const AirplaneRow& getAirplane() const;
    /// The airplane enters the world at the route's start and every player boards it.
    void setAirplane(GameMatch& match) const;
    /// Whole seconds, rounded up, from the start to the end of the route.
    int getFlyingTime() const;
    /// The parachute rule for a falling player at that height.
    void ifOpenParachute(GameMatch& match, double y, GamePlayer& player) const;

private:
    void randomAirplane(GameMatch& match);

    std::map<int, AirplaneRow> Airplane;
    int CurAirplane = 0;
};

} // namespace gamelayer::g1043
