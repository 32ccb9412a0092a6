/*
 * Decides when a player has come up to a figure, by a height test and a distance test across the
 * ground, and remembers him until he leaves the radius, so that one visit counts once.
 */
#include "Game/g1025/server/WalkUp.h"

#include <cmath>

#include "Game/g1025/server/GamePlayer.h"

namespace gamelayer::g1025 {
namespace {

constexpr double reachHeight = 2;

bool level(const Vector3& player, const Vector3& npc) {
    return std::abs(player.y - npc.y) <= reachHeight;
}

// Compares squares and so needs no root: with radius 3, offsets of 2 and 2 give 8 <= 9, which is
// within reach.
bool across(const Vector3& player, const Vector3& npc, double radius) {
    const double dx = player.x - npc.x;
    const double dz = player.z - npc.z;
    return dx * dx + dz * dz <= radius * radius;
}

} // namespace

bool withinReach(const Vector3& player, const Vector3& npc, double radius) {
    return level(player, npc) && across(player, npc, radius);
}

bool WalkUpSet::arrives(EntityId player, const Vector3& at, const Vector3& npc, double radius) {
    // Must come before the distance test: a jump or fall beyond the height leaves the mark as it
    // is.
    if (!level(at, npc)) return false;
    if (!across(at, npc, radius)) {
        marked.erase(player);
        return false;
    }
    // The insertion succeeds only for a player not yet marked.
    return marked.insert(player).second;
}

std::vector<std::shared_ptr<GamePlayer>> WalkUp::step(const Vector3& spot,
                                                      const std::vector<std::shared_ptr<GamePlayer>>& players) {
    std::vector<std::shared_ptr<GamePlayer>> arrived;
    for (const auto& player : players) {
        if (marked.arrives(player->getEntityId(), player->position, spot, radius)) arrived.push_back(player);
    }
    return arrived;
}

} // namespace gamelayer::g1025
