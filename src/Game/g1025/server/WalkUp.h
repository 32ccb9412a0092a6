#pragma once

#include <memory>
#include <set>
#include <vector>

#include "Game/g1025/server/Define.h"
#include "engine_base/util/VectorUtil.h"

namespace gamelayer::g1025 {

/// Whether a player stands close enough to a figure to reach it: at most two blocks above or below it, and at most
/// `radius` from it across the ground.
bool withinReach(const Vector3& player, const Vector3& npc, double radius);

/// The players who walked up to one figure and have not walked away yet, so that the figure acts on each once per
/// visit. A player more than two blocks above or below the figure is neither marked nor let go.
class WalkUpSet {
public:
    /// True when he has just walked up, and the figure acts on him.
    bool arrives(EntityId player, const Vector3& at, const Vector3& npc, double radius);
    bool contains(EntityId player) const { return marked.contains(player); }

private:
    std::set<EntityId> marked;
};

class GamePlayer;

/// The walk-up of one figure, asked once a second for every player at his last known position.
class WalkUp {
public:
    explicit WalkUp(double reach) : radius(reach) {}

    /// The players who have just come up, in the order given.
    std::vector<std::shared_ptr<GamePlayer>> step(const Vector3& spot,
                                                  const std::vector<std::shared_ptr<GamePlayer>>& players);
    bool isMarked(EntityId entityId) const { return marked.contains(entityId); }

private:
    double radius;
    WalkUpSet marked;
};

} // namespace gamelayer::g1025
