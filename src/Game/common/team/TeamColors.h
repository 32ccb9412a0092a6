#pragma once

#include <string_view>

#include "engine_base/TextFormat.h"

namespace gamelayer::common {

/// The colour of a team that the map gives no colour: red, blue and green for the first three, yellow for any other.
constexpr std::string_view teamColor(int teamId) {
    switch (teamId) {
        case 1: return TextFormat::colorRed;
        case 2: return TextFormat::colorBlue;
        case 3: return TextFormat::colorGreen;
        default: return TextFormat::colorYellow;
    }
}

} // namespace gamelayer::common
