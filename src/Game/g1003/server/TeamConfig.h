#pragma once

#include "Game/common/team/GameTeam.h"
#include "Game/g1003/server/Define.h"

/// The fixed teams of the mode.
namespace gamelayer::g1003::TeamConfig {

inline constexpr int teamCount = 6;

/// The first team for any id that names none.
inline common::TeamDefinition getTeam(int id) {
    switch (id) {
        case 2: return {id, "Blue", TextFormat::colorBlue};
        case 3: return {id, "Green", TextFormat::colorGreen};
        case 4: return {id, "Yellow", TextFormat::colorYellow};
        case 5: return {id, "Purple", TextFormat::colorPurple};
        case 6: return {id, "Orange", TextFormat::colorOrange};
        default: return {1, "Red", TextFormat::colorRed};
    }
}

} // namespace gamelayer::g1003::TeamConfig
