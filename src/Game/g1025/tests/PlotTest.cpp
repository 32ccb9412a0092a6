/*
 * Builds a BasicConfig from one hand-made row and checks how plot-relative positions, areas and
 * yaws are carried into the world, and what a number without a row gives. pointAt makes a fresh
 * config for each use, so no map or running match is needed. The money text of the live rank is
 * checked apart from that and shares nothing with it.
 */
#include <gtest/gtest.h>

#include "Game/g1025/server/GamePlayer.h"
#include "Game/g1025/server/config/BasicConfig.h"
#include "engine_base/Errors.h"

namespace gamelayer::g1025 {
namespace {

/// One basic point at (100, 64, 200) with the given flags.
BasicConfig pointAt(bool xImage, bool zImage) {
    const Object row{{"id", 1},
                     {"x", 100},
                     {"y", 64},
                     {"z", 200},
                     {"metaX", 1},
                     {"metaY", 2},
                     {"metaZ", 3},
                     {"xImage", xImage ? 1 : 0},
                     {"zImage", zImage ? 1 : 0},
                     {"yaw", 90}};
    BasicConfig basics;
    basics.init(Field{Value(Object{{"1", row}}), "BasicPoint.csv"});
    return basics;
}

TEST(PlotTest, aPlotTurnsWithItsBasicPointAndItsEntitiesStayInsideTheirBlocks) {
    struct Case {
        bool xImage;
        bool zImage;
        Vector3 entity;
        Vector3 block;
    };
    // Equal flags keep the axes, unequal ones swap them, and a set flag counts its world axis from
    // the far side. With both set, x is 100 + 29 - 1.5 = 127.5. With zImage alone, x is 100 + 2.5
    // and z is 200 + 29 - 1.5 = 227.5.
    for (const Case& expected : {
             Case{true, true, {127.5, 64, 219.5}, {127, 64, 219}},
             Case{false, true, {102.5, 64, 227.5}, {102, 64, 227}},
             Case{true, false, {119.5, 64, 201.5}, {119, 64, 201}},
             Case{false, false, {101.5, 64, 202.5}, {101, 64, 202}},
         }) {
        const BasicConfig basics = pointAt(expected.xImage, expected.zImage);
        EXPECT_EQ(basics.getPosByBasic(1, {1.5, 0, 2.5}), expected.entity);
        const Corners box = basics.getAreaByBasic(1, {Vector3{1, 0, 2}, Vector3{1, 0, 2}});
        // A block is named by its low corner, so mirroring takes off one more than for an entity:
        // 100 + 29 - 1 - 1 = 127, the block that holds 127.5.
        EXPECT_EQ(box[0], expected.block);
        EXPECT_EQ(basics.getXandZImageByBasics(1), std::pair(expected.xImage, expected.zImage));
    }
}

TEST(PlotTest, aNumberWithoutBasicPointLeavesValuesAsTheyAreButHasNoMetaPosition) {
    const BasicConfig basics = pointAt(false, false);
    EXPECT_EQ(basics.getPosByBasic(2, {1.5, 0, 2.5}), (Vector3{1.5, 0, 2.5}));
    EXPECT_EQ(basics.getYawByBasic(2, 10), 10);
    // The point's own yaw is added to the given one: 90 + 10.
    EXPECT_EQ(basics.getYawByBasic(1, 10), 100);
    EXPECT_EQ(basics.getXandZImageByBasics(2), std::pair(false, false));
    EXPECT_FALSE(basics.getResourceGetPosByBasic(2, {}));
    EXPECT_EQ(basics.getMetaPosByBasic(1), (Vector3i{1, 2, 3}));
    EXPECT_THROW(basics.getMetaPosByBasic(2), DataError);
}

TEST(PlotTest, theLiveRankWritesMoneyInThousandsAndTensOfThousands) {
    // Quotients are cut, not rounded, so 9999 stays at 9k. Smaller amounts are floored, hence -6
    // for -5.5.
    for (const auto& [money, shown] : std::vector<std::pair<double, std::string>>{{999, "999"},
                                                                                  {1500, "1k +"},
                                                                                  {9999, "9k +"},
                                                                                  {10000, "1W +"},
                                                                                  {99999, "9W +"},
                                                                                  {0, "0"},
                                                                                  {12.5, "12"},
                                                                                  {-5.5, "-6"}})
        EXPECT_EQ(ConversionNum(money), shown) << money;
}

} // namespace
} // namespace gamelayer::g1025
