#include "playtest/Scenario.h"

#include "Game/common/playtest/Brawl.h"
#include "engine_base/define/BlockID.h"
#include "engine_server/Mode.h"
#include "playtest/Rig.h"
#include "standin/server/World.h"

namespace gamelayer::g1033 {

server::ModeEntry serverMode();

namespace {

using namespace playtest;

/// The floor of the field.
void buildWorld(Rig& rig) {
    rig.host.world->build({-30, 63, -30}, {30, 63, 30}, {BlockID::GRASS});
}

/// Gunners: they walk and fight.
class Gunners final : public Script {
public:
    explicit Gunners(Rig& playedRig) : rig(playedRig) {}

    void onSecond(int second) override {
        if (rig.phase() != "Running") return;
        for (const Actor& actor : rig.standing()) {
            if (second % 2 == 0) Brawl::strikeSomebody(rig, actor);
        }
    }

private:
    Rig& rig;
};

} // namespace

Scenario scenario() {
    return {.mode = serverMode(),
            .folder = "g1033",
            .players = 4,
            .maxPlayers = 100,
            .buildWorld = buildWorld,
            .makeScript = makeScript<Gunners>};
}

} // namespace gamelayer::g1033
