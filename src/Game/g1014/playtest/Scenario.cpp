#include "playtest/Scenario.h"

#include "engine_server/Mode.h"
#include "playtest/Rig.h"

namespace gamelayer::g1014 {

using namespace playtest;

server::ModeEntry serverMode();

Scenario scenario() {
    return {.mode = serverMode(), .folder = "g1014", .players = 2, .maxPlayers = 8, .seconds = 60};
}

} // namespace gamelayer::g1014
