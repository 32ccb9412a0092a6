#pragma once

#include "engine_base/util/VectorUtil.h"
#include "engine_base/value/Field.h"

namespace gamelayer::g1043 {

class GameMatch;

/// A zone of the royale: its box, inclusive on every face, which shrinks while it is the poison zone.
class GameArea {
public:
    Vector3 startPos;
    Vector3 endPos;
    double bleedValue = 0;

    bool inArea(const Vector3& point) const;
    Vector3 getCenter() const;
};

/// The zone boxes of the royale, "AreaConfig.csv".
class AreaConfig {
public:
    void init(GameMatch& match, const Field& rows);
};

} // namespace gamelayer::g1043
