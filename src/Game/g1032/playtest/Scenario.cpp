#include "playtest/Scenario.h"

#include "engine_base/define/BlockID.h"
#include "engine_server/Mode.h"
#include "playtest/Rig.h"
#include "standin/server/World.h"

namespace gamelayer::g1032 {

server::ModeEntry serverMode();

namespace {

using namespace playtest;

/// The floor of the hall.
void buildWorld(Rig& rig) {
    rig.host.world->build({-30, 63, -30}, {30, 63, 30}, {BlockID::GRASS});
}

/// Visitors of the hall. They walk about.
class Visitors final : public Script {
public:
    explicit Visitors(Rig& playedRig) : rig(playedRig) {}

    void onSecond(int) override {
        for (const Actor& actor : rig.standing()) {
            if (rig.random.chance(0.5))
                actor.move({rig.random.between(-10, 10) + 0.5, 64, rig.random.between(-10, 10) + 0.5});
        }
    }

private:
    Rig& rig;
};

} // namespace

Scenario scenario() {
    return {.mode = serverMode(),
            .folder = "g1032",
            .players = 3,
            .maxPlayers = 100,
            .seconds = 360,
            .buildWorld = buildWorld,
            .makeScript = makeScript<Visitors>};
}

} // namespace gamelayer::g1032
