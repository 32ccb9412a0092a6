#include "playtest/Scenario.h"

#include "engine_server/Mode.h"
#include "playtest/Rig.h"

namespace gamelayer::g1025 {

server::ModeEntry serverMode();

namespace {

using namespace playtest;

/// Builders who pick heroes and build up their plots.
class Race final : public Script {
public:
    explicit Race(Rig& playedRig) : rig(playedRig) {}

    void onSecond(int /*second*/) override {}

private:
    Rig& rig;
};

} // namespace

Scenario scenario() {
    return {.mode = serverMode(), .folder = "g1025", .players = 2, .maxPlayers = 4, .makeScript = makeScript<Race>};
}

} // namespace gamelayer::g1025
