#pragma once

#include <map>
#include <set>

#include "Game/common/area/Area.h"
#include "Game/g1012/server/Define.h"
#include "engine_base/value/Field.h"
#include "engine_server/Room.h"

namespace gamelayer::g1012 {

/// The snow layers, which are laid once and grow back when they are broken.
class Snow {
public:
    /// Reads `changeSnowIds` and `noSnowIds` of the map's "config.yml".
    Snow(EngineWorld& engineWorld, const Field& config);

    /// Covers the top block of every column of the area.
    void prepareSnow(const Area& area) const;
    /// A layer was broken there.
    void addSnowPos(const Vector3i& position, Random& random);
    /// For every second of play. A layer that comes back replaces whatever stands there.
    void setSnowBlock();

private:
    /// Looks from the point down to that height.
    void coverColumn(Vector3 point, double bottom) const;

    EngineWorld& world;
    const std::set<int> changeSnowIds;
    const std::set<int> noSnowIds;
    /// The broken layers, and how many more seconds each lets pass.
    std::map<Vector3i, int> snowPos;
};

} // namespace gamelayer::g1012
