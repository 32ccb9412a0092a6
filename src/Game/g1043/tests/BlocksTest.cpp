#include "host/server/WorldBlocks.h"
#include "support/Playtest.h"

namespace gamelayer::g1043 {
namespace {

using namespace playtest;
using namespace testing;

TEST(Blocks, CoverIsPlacedOnlyWhilePlayRunsAndOutsideTheNoBuildBoxWhoseFacesCount) {
    Playtest game{"g1043"};
    auto [ann, bob] = game.join<2>();
    EXPECT_FALSE(ann.placeBlock({10, 64, 10}, 5)) << "not before play";
    game.runUntilPhase("Running");
    EXPECT_TRUE(ann.placeBlock({10, 64, 10}, 5));
    EXPECT_FALSE(ann.placeBlock({3, 70, -3}, 5)) << "a corner of the box";
    EXPECT_FALSE(ann.placeBlock({-3, 65, 0}, 5)) << "a face of the box";
    EXPECT_TRUE(ann.placeBlock({4, 65, 0}, 5));
    EXPECT_FALSE(bob.breakBlock({10, 64, 10})) << "nobody breaks a block by hand";

    host::ExplosionAttributes explosion;
    EXPECT_FALSE(ann.igniteTnt({10, 64, 10}, explosion));
    EXPECT_FALSE(explosion.isBreakBlock);
}

} // namespace
} // namespace gamelayer::g1043
