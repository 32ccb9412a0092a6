#pragma once

#include <string_view>
#include <vector>

#include "engine_server/Mode.h"

namespace gamelayer {

/// The table of modes. The build writes it from the list in "CMakeLists.txt".
std::vector<server::ModeEntry> serverModes();

/// What to hand to a `Room` of that game type. If no mode serves it, the room's game init fails and the log says why.
server::ModeFactory serverModeOf(std::string_view gameType);

} // namespace gamelayer
