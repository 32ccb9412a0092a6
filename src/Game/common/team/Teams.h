#pragma once

#include <functional>
#include <map>
#include <string>

#include "Game/common/team/GameTeam.h"

namespace gamelayer::common {

/// The teams of a match, in the order of their ids. A team is there from its first login on, and outlives its members.
class Teams {
public:
    /// The team of that definition, which is made if nobody has joined it yet.
    GameTeam& get(const TeamDefinition& definition);
    /// Null if nobody has ever joined it.
    const GameTeam* find(int id) const;

    /// How many teams have a member left.
    int getLifeTeams() const;
    /// Null unless exactly one team has a member left.
    const GameTeam* lastTeam() const;
    /// Every team as `describe` gives it, each followed by a white " - ".
    std::string statusText(
        const std::function<std::string(const GameTeam&)>& describe = &GameTeam::getDisplayStatus) const;

private:
    std::map<int, GameTeam> teams;
};

} // namespace gamelayer::common
