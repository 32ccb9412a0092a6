// How the multi-mode gun game is played without an engine, by `gamelayer run` and by tests.

#include "playtest/Rig.h"

namespace gamelayer::g1043 {

server::ModeEntry serverMode();

namespace {

using namespace playtest;

/// They stroll about.
class Gunners final : public Script {
public:
    explicit Gunners(Rig& playedRig) : rig(playedRig) {}

    void onSecond(int /*second*/) override {
        for (const Actor& actor : rig.standing()) {
            actor.move(VectorUtil::add3(actor.position(), Vector3{rig.random.between(-1, 1) * 0.5, 0, 0.5}));
        }
    }

private:
    Rig& rig;
};

} // namespace

Scenario scenario() {
    return {.mode = serverMode(),
            .folder = "g1043",
            .players = 2,
            .maxPlayers = 8,
            .seconds = 90,
            .makeScript = makeScript<Gunners>,
            // The team fight and the royale still settle those who left in the seconds before the rewards.
            .paysDeparted = true};
}

} // namespace gamelayer::g1043
