#include "Game/g1025/server/WalkUp.h"

#include <cmath>

#include "Game/g1025/server/GamePlayer.h"

namespace gamelayer::g1025 {
namespace {

/// How far above or below a spot a player still counts.
constexpr double heightReach = 2;

} // namespace

std::vector<std::shared_ptr<GamePlayer>> WalkUp::step(const Vector3& spot,
                                                      const std::vector<std::shared_ptr<GamePlayer>>& players) {
    std::vector<std::shared_ptr<GamePlayer>> arrived;
    for (const auto& player : players) {
        const Vector3& at = player->position;
        if (!(std::abs(at.y - spot.y) <= heightReach)) continue;
        const double dx = at.x - spot.x;
        const double dz = at.z - spot.z;
        const EntityId id = player->getEntityId();
        if (dx * dx + dz * dz <= reachSquared) {
            if (marked.insert(id).second) arrived.push_back(player);
        } else {
            marked.erase(id);
        }
    }
    return arrived;
}

} // namespace gamelayer::g1025
