/*
 * Has the players raise a tower block by block while the match runs, and calls in more of them if
 * it is still waiting after 30 seconds. The script keeps the height itself and does not read it
 * from the world.
 */
#include "Game/Sample/server/GameMatch.h"
#include "engine_base/define/BlockID.h"
#include "playtest/Rig.h"

namespace gamelayer::g1000 {

ModeEntry serverMode();

namespace {

using namespace playtest;

/// They build a tower together. Whoever has waited alone for long calls a friend in.
class Builders final : public Script {
public:
    explicit Builders(Rig& playedRig) : rig(playedRig) {}

    void onSecond(int second) override {
        if (rig.phase() == Status::Waiting.name && second > 30) rig.join();
        const auto standing = rig.standing();
        if (rig.phase() != Status::Running.name || second % 15 != 0 || standing.empty()) return;
        const Actor& builder = rig.random.pick(standing);
        // The height grows only after a success, so a block that was refused at y 64 is tried
        // there again before y 65.
        if (builder.placeBlock({0, 64 + height, 2}, BlockID::COBBLESTONE)) {
            rig.narrate(builder.name() + " builds the tower up to " + std::to_string(++height));
        }
    }

private:
    Rig& rig;
    int height = 0;
};

} // namespace

Scenario scenario() {
    return {.mode = serverMode(), .folder = "Sample", .players = 2, .makeScript = makeScript<Builders>};
}

} // namespace gamelayer::g1000
