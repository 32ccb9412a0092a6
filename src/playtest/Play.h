#pragma once

#include <functional>

#include "playtest/Rig.h"

namespace gamelayer::playtest {

/// Lets so many players join and the scenario's script move them, until the server has stopped or, in a mode that
/// never closes it, until they have left again. `everySecond` runs after the script's turn.
/// False if the end did not come within hours of virtual time.
bool play(Rig& rig, const Scenario& scenario, int players, const std::function<void(int second)>& everySecond = {});

} // namespace gamelayer::playtest
