#include <gtest/gtest.h>

#include "Game/g1025/server/WalkUp.h"

namespace gamelayer::g1025 {
namespace {

const Vector3 npc{10, 65, 10};

TEST(WalkUpTest, aPlayerReachesAFigureWithinTwoBlocksOfHeightAndTheRadiusAcrossTheGround) {
    struct Case {
        Vector3 player;
        double radius;
        bool reaches;
    };
    for (const Case& expected : {
             Case{{11.5, 65, 10}, 1.5, true},
             Case{{11.5, 67, 10}, 1.5, true},
             Case{{10, 62.9, 10}, 1.5, false},
             Case{{11, 65, 11.2}, 1.5, false},
             Case{{11, 65, 11}, 1, false},
             Case{{11.9, 64, 10}, 2, true},
         }) {
        EXPECT_EQ(withinReach(expected.player, npc, expected.radius), expected.reaches)
            << expected.player.x << " " << expected.player.y << " " << expected.player.z << " r " << expected.radius;
    }
}

TEST(WalkUpTest, aFigureActsOncePerVisitAndAPlayerAboveItStaysAsHeWas) {
    WalkUpSet zone;
    const EntityId ann{7};
    const EntityId bob{8};

    EXPECT_TRUE(zone.arrives(ann, {10.5, 65, 10}, npc, 1.5));
    EXPECT_FALSE(zone.arrives(ann, {10.5, 65, 10.5}, npc, 1.5));
    EXPECT_TRUE(zone.arrives(bob, {10, 63, 11}, npc, 1.5));

    // Leaving upwards lets nobody go, so coming down again inside acts on nobody.
    EXPECT_FALSE(zone.arrives(ann, {20, 68, 10}, npc, 1.5));
    EXPECT_TRUE(zone.contains(ann));
    EXPECT_FALSE(zone.arrives(ann, {10, 65, 10}, npc, 1.5));

    // Out beyond the radius at the figure's height, and back in.
    EXPECT_FALSE(zone.arrives(ann, {11.6, 65, 10}, npc, 1.5));
    EXPECT_FALSE(zone.contains(ann));
    EXPECT_TRUE(zone.arrives(ann, {11.5, 65, 10}, npc, 1.5));

    // Three blocks above, he is not marked on the way in.
    EXPECT_FALSE(zone.arrives(EntityId{9}, {10, 68, 10}, npc, 1.5));
    EXPECT_FALSE(zone.contains(EntityId{9}));
}

} // namespace
} // namespace gamelayer::g1025
