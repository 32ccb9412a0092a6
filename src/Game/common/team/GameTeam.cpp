/*
 * Keeps the member count from falling below zero, and writes the team's texts behind its colour
 * mark.
 */
#include "Game/common/team/GameTeam.h"

#include <fmt/core.h>

namespace gamelayer::common {

void GameTeam::subPlayer() {
    if (curPlayers > 0) --curPlayers;
}

std::string GameTeam::getDisplayName() const {
    return fmt::format("{}[{}]", color, name);
}

std::string GameTeam::getDisplayStatus() const {
    return fmt::format("{}{} : {}", color, name, curPlayers);
}

} // namespace gamelayer::common
