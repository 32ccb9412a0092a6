#pragma once

#include <functional>

#include "playtest/Rig.h"

/// What the scripts of several modes have their players do.
namespace gamelayer::playtest::Brawl {

/// One standing player opens one of the map's chests.
void lootAChest(Rig& rig);
/// One standing player kills another, of another team if `byTeams`. Does nothing if there is no such pair.
void killSomebody(Rig& rig, bool byTeams = false);
/// Everybody with an open offer answers it: by the advert if there is one, and otherwise by buying or declining.
void answerOffers(Rig& rig, int advertType = 0);

} // namespace gamelayer::playtest::Brawl
