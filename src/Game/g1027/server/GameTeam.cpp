/*
 * Builds a team from its configuration row, which is kept by reference and must outlive the team.
 */
#include "Game/g1027/server/GameTeam.h"

#include "Game/common/team/TeamColors.h"

namespace gamelayer::g1027 {

GameTeam::GameTeam(const TeamRow& teamRow)
    : common::GameTeam({.id = teamRow.id, .name = teamRow.name, .color = std::string{common::teamColor(teamRow.id)}}),
      row(teamRow) {}

} // namespace gamelayer::g1027
