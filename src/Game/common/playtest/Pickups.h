#pragma once

#include <memory>

#include "playtest/Rig.h"

/// Items that lie in the world.
namespace gamelayer::playtest::Pickups {

/// The oldest dropped stack of that item; null if none lies about.
std::shared_ptr<standin::Thing> find(const Rig& rig, int itemId);
/// He touches the item, and has it if the layer allows that.
bool pickUp(Rig& rig, const Actor& actor, const standin::Thing& item);
/// He accepts the offer to buy an item, if he has one.
void acceptOffer(const Actor& actor);

} // namespace gamelayer::playtest::Pickups
