#pragma once

#include <memory>
#include <set>
#include <vector>

#include "Game/g1025/server/Define.h"
#include "engine_base/util/VectorUtil.h"

namespace gamelayer::g1025 {

class GamePlayer;

/// Who walks up to a spot of the field: a player at his last known position, at most two blocks above or below the
/// spot, and across within the reach of it. He is marked, by his entity's id, until he is again within two blocks in
/// height and beyond the reach, so that he comes up once per visit; one who goes far above or below keeps his mark as
/// it is.
class WalkUp {
public:
    explicit WalkUp(double reach) : reachSquared(reach * reach) {}

    /// The players who have just come up, in the order given; they are marked, and those who went beyond the reach
    /// lose their mark.
    std::vector<std::shared_ptr<GamePlayer>> step(const Vector3& spot,
                                                  const std::vector<std::shared_ptr<GamePlayer>>& players);
    bool isMarked(EntityId entityId) const { return marked.contains(entityId); }

private:
    double reachSquared;
    std::set<EntityId> marked;
};

} // namespace gamelayer::g1025
