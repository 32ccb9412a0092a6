/*
 * Supplies a scripted playthrough of the mode: a small mirrored map and a driver for its simulated
 * users. scenario() bundles both with the server's mode entry. During play the script throws
 * snowballs, digs now and then, and remembers the dug places until their snow returns, reporting
 * through the rig.
 */
#include <fmt/core.h>

#include "Game/common/phase/ArenaPhases.h"
#include "Game/common/playtest/Throwing.h"
#include "engine_base/define/BlockID.h"
#include "engine_base/define/ItemID.h"
#include "engine_server/Mode.h"

namespace gamelayer::g1012 {

server::ModeEntry serverMode();

namespace {

using namespace playtest;
using common::ArenaPhases;

/// A meadow, with a pond and some tall grass on either side.
void buildMeadow(Rig& rig) {
    standin::World& world = *rig.host.world;
    // The ground is one block thick at height 63, so snow that lies on it is at 64.
    world.build({-13, 63, -2}, {13, 63, 2}, {BlockID::GRASS});
    for (const int x : {-9, 9}) {
        world.build({x, 63, -2}, {x, 63, -1}, {BlockID::WATER_STILL});
        world.build({x, 64, 1}, {x, 64, 2}, {BlockID::TALL_GRASS});
    }
}

/// They dig for snowballs and throw them, until a team has its kills.
class Diggers final : public Script {
public:
    explicit Diggers(Rig& playedRig) : rig(playedRig) {}

    // Alternates the teams: index 0 joins team 1, index 1 team 2, index 2 team 1 again.
    void describe(standin::User& user, int index) override { user.attr.team = 1 + index % 2; }

    void onSecond(int second) override {
        if (rig.phase() != ArenaPhases::GameTime.name) return;
        // watch() may put a hole back into the list, so the loop walks a list that was moved out.
        // Pushing into the list under iteration could invalidate its iterators.
        for (const Vector3i& hole : std::exchange(holes, {})) watch(hole);
        if (second % 8 == 0) dig();
        Throwing::peltAnOpponent(rig, 2);
    }

private:
    void dig() {
        const auto standing = rig.standing();
        const auto layers = rig.host.world->findBlocks(BlockID::SNOW);
        if (standing.empty() || layers.empty()) return;
        const Actor& digger = rig.random.pick(standing);
        const Vector3i& layer = rig.random.pick(layers);
        const int before = digger.itemCount(ItemID::SNOWBALL);
        // A refused break leaves no hole to wait for.
        if (!digger.breakBlock(layer)) return;
        rig.narrate(fmt::format("{} digs at {} and gets snowballs: {}", digger.name(), VectorUtil::hashVector3(layer),
                                digger.itemCount(ItemID::SNOWBALL) - before));
        holes.push_back(layer);
    }

    void watch(const Vector3i& hole) {
        if (rig.host.world->getBlockId(hole) != BlockID::SNOW) return holes.push_back(hole);
        rig.narrate("the snow is back at " + VectorUtil::hashVector3(hole));
    }

    Rig& rig;
    std::vector<Vector3i> holes;
};

} // namespace

Scenario scenario() {
    return {.mode = serverMode(), .folder = "g1012", .buildWorld = buildMeadow, .makeScript = makeScript<Diggers>};
}

} // namespace gamelayer::g1012
