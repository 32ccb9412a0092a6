#pragma once

#include <functional>

#include "playtest/Rig.h"

namespace gamelayer::playtest {

/// What goes on beside a script, every second.
struct Sidelines {
    std::function<void()> beforeScript;
    std::function<void()> afterScript;
};

/// Lets so many players join and the scenario's script move them, until the server has stopped or, in a mode that
/// never closes it, until they have left again.
/// False if the end did not come within hours of virtual time.
bool play(Rig& rig, const Scenario& scenario, int players, const Sidelines& sidelines = {});

} // namespace gamelayer::playtest
