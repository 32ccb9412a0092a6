#include "playtest/Scenario.h"

#include <fmt/core.h>

#include "Game/common/playtest/Brawl.h"
#include "engine_base/define/BlockID.h"
#include "engine_server/Mode.h"
#include "playtest/Rig.h"
#include "standin/server/World.h"

namespace gamelayer::g1029 {

server::ModeEntry serverMode();

namespace {

using namespace playtest;

/// The ground, the walls of the three bases and the rock of the mines.
void buildWorld(Rig& rig) {
    standin::World& world = *rig.host.world;
    world.build({-30, 63, -30}, {30, 63, 30}, {BlockID::GRASS});
}

/// Defenders of three sides.
class Defence final : public Script {
public:
    explicit Defence(Rig& playedRig) : rig(playedRig) {}

    void describe(standin::User& user, int index) override { user.attr.team = 1 + index % 3; }

    void onSecond(int) override {
        if (rig.phase() != "Running") return;
        Brawl::killSomebody(rig, true);
    }

private:
    Rig& rig;
};

} // namespace

Scenario scenario() {
    return {.mode = serverMode(),
            .folder = "g1029",
            .players = 3,
            .maxPlayers = 6,
            .buildWorld = buildWorld,
            .makeScript = makeScript<Defence>};
}

} // namespace gamelayer::g1029
