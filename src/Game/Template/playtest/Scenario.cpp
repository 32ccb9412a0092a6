// How the mode is played without an engine, by `gamelayer run` and by tests.

#include <fmt/core.h>

#include "playtest/Rig.h"

namespace gamelayer::g11037 {

server::ModeEntry serverMode();

namespace {

using namespace playtest;

/// Every other second one of them takes a step. As your rules grow, let them do what real players would.
class Strollers final : public Script {
public:
    explicit Strollers(Rig& playedRig) : rig(playedRig) {}

    void onSecond(int second) override {
        const auto standing = rig.standing();
        if (second % 2 != 0 || standing.empty()) return;
        const Actor& walker = rig.random.pick(standing);
        if (walker.move(VectorUtil::add3(walker.position(), VectorUtil::UNIT_X))) {
            rig.narrate(fmt::format("{} walks to {}", walker.name(), VectorUtil::hashVector3(walker.position())));
        }
    }

private:
    Rig& rig;
};

} // namespace

Scenario scenario() {
    // Leave `seconds` out once your mode closes its server.
    return {
        .mode = serverMode(), .folder = "Template", .players = 2, .seconds = 6, .makeScript = makeScript<Strollers>};
}

} // namespace gamelayer::g11037
