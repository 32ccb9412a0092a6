#pragma once

#include "playtest/Rig.h"

/// Arrows and snowballs. Nothing flies: they arrive at once, and the thrower's inventory is not asked.
namespace gamelayer::playtest::Throwing {

/// Whether the layer lets the item be thrown now.
bool mayThrow(Rig& rig, int itemId);
/// The item, thrown or shot by him, hits the block.
void hitBlock(Rig& rig, const Actor& thrower, int itemId, const Vector3i& block);
/// What he threw hits the victim, with a damage that the mode will change. Answers whether the layer allowed it.
bool hitPlayer(const Actor& thrower, const Actor& victim);
/// One standing player pelts one of another team with so many snowballs, or until he falls.
void peltAnOpponent(Rig& rig, int snowballs);

} // namespace gamelayer::playtest::Throwing
