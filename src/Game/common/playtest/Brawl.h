#pragma once

#include <optional>
#include <utility>

#include "playtest/Rig.h"

/// What the scripts of several modes have their players do.
namespace gamelayer::playtest::Brawl {

/// One standing player opens one of the map's chests.
void lootAChest(Rig& rig);
/// Two standing players, of different teams if `byTeams`; none if the first has no such foe.
std::optional<std::pair<Actor, Actor>> pickFoes(Rig& rig, bool byTeams);
/// One of two such foes kills the other.
void killSomebody(Rig& rig, bool byTeams = false);
/// The player strikes another standing player, now and then to kill; a draw of himself strikes nobody.
void strikeSomebody(Rig& rig, const Actor& striker);
/// Everybody with an open offer answers it: by the advert if there is one, by buying, or by declining. So that
/// every story shows a respawn, nobody declines until one has come back.
void answerOffers(Rig& rig, int advertType = 0);

} // namespace gamelayer::playtest::Brawl
