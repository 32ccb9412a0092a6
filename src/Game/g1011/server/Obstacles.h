#pragma once

#include <map>
#include <string>

#include "Game/g1011/server/Define.h"
#include "engine_base/value/Field.h"
#include "engine_server/Room.h"

namespace gamelayer::g1011 {

/// What snowballs do to blocks: an obstacle stands several hits, and any other block goes at the first.
class Obstacles {
public:
    /// `obstacle` is a list of `id` and `hp`.
    Obstacles(EngineWorld& engineWorld, const Field& obstacle);

    void onSnowballHit(const Vector3& position);

private:
    EngineWorld& world;
    /// By block id.
    std::map<int, int> hp;
    /// The hits left, by the position as the host gave it. A spent count stays, so that nothing which is built there
    /// later can be shot away.
    std::map<std::string, int> hitCount;
};

} // namespace gamelayer::g1011
