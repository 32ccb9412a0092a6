/*
 * Covers vectors, collision tests and random draws. Parsing is lenient for whole-number block
 * vectors and strict for the others, which give no value when a component is missing or
 * unreadable. Area tests treat a point on the edge as outside, and draws without repetition refuse
 * to return fewer values than asked for.
 */
#include "engine_base/Random.h"
#include "engine_base/util/MathUtil.h"
#include "support/Matchers.h"

namespace gamelayer {
namespace {

using namespace MathUtil;
using namespace VectorUtil;
using namespace testing;

TEST(Vectors, AnUnreadableComponentIsZeroOnlyForBlocks) {
    EXPECT_EQ(newVector3i("1.9", "-1.9", "x"), (Vector3i{1, -1, 0}));
    EXPECT_EQ(newVector3("1.9", "-1.9", "x"), std::nullopt);
    EXPECT_EQ(str2Vector3i("1,,2"), (Vector3i{1, 2, 0}));
    EXPECT_EQ(str2Vector3("1,,2"), std::nullopt);
    // Parts beyond the fourth are ignored.
    EXPECT_EQ(str2Vector4("1#2#3#4.5#6", "#"), (Vector4{1, 2, 3, 4.5}));
    // Values outside the int range are clamped to its ends, and NaN becomes 0.
    EXPECT_EQ(toVector3i({1e300, -1e300, std::nan("")}), (Vector3i{INT32_MAX, INT32_MIN, 0}));
}

TEST(Vectors, ANegativeWholeValueBelongsToTheNextLowerBlock) {
    // Negative components are cut toward zero and then lowered by one, so -0.5 gives -1 and even
    // the whole -16 gives -17.
    EXPECT_EQ(toBlockVector3(-0.5, 64, -16), (Vector3i{-1, 64, -17}));
    EXPECT_EQ(toBlockVector3(2.7, 0, -2.5), (Vector3i{2, 0, -3}));
}

TEST(Vectors, Arithmetic) {
    EXPECT_EQ(hashVector3({1, 2.5, -3}), "1:2.5:-3");
    EXPECT_EQ(hashVector3(toVector3i({-0.5, 0, 0})), "0:0:0");
    EXPECT_TRUE((Vector3{4, 9, 4} == getNegY({4, 10, 4})));
    EXPECT_EQ(getPosX(getPosY(getPosZ(getNegX(getNegZ({}, 10), 20), 3), 2)), (Vector3i{-19, 2, -7}));
    EXPECT_EQ(distance({1, 1, 1}, {3, 4, 7}), 7);
    // Height is left out: 2 squared plus 6 squared is 40.
    EXPECT_EQ(distanceSquare2d({1, 1, 1}, {3, 4, 7}), 40);
    EXPECT_FALSE(checkDisLessThan({1, 1, 1}, {3, 4, 7}, 7));
    EXPECT_EQ(GetVector3Cross({1, 2, 3}, {4, 5, 6}), (Vector3{-3, 6, -3}));
    EXPECT_THAT(GetVector3Angle(UNIT_X, {2, 2, 0}), Optional(DoubleNear(45, 1e-9)));
    // A cosine computed from rounded lengths can come out just above 1, where acos gives NaN, yet
    // equal vectors must give exactly 0.
    EXPECT_EQ(GetVector3Angle(ONE, ONE), 0);
    EXPECT_EQ(GetVector3Angle(ONE, ZERO), std::nullopt);
}

TEST(Geometry, EdgesLieOutside) {
    EXPECT_EQ(bound(5, 1, 3), 3);
    // Equal limits leave the value as it is.
    EXPECT_EQ(bound(5, 3, 3), 5);
    EXPECT_TRUE(checkPosInRect({1, 99, 4}, {.left = 0, .right = 2, .bottom = 3, .top = 5}));
    // The z of 5 is compared with bottom and top and lies on the edge; y plays no part.
    EXPECT_FALSE(checkPosInRect({1, 4, 5}, {.left = 0, .right = 2, .bottom = 3, .top = 5}));

    const Body giant{.width = 1, .height = 2, .scale = 3};
    // Positions are centres. The scaled widths 3 and 1 overlap below a distance of 2, the heights
    // 6 and 2 below 4.
    EXPECT_TRUE(isCollision(giant, Body{{1.9, -3.9, -1.9}, 1, 2}));
    for (const Vector3 touching : {Vector3{2, 0, 0}, {0, 4, 0}, {0, 0, -2}}) {
        EXPECT_FALSE(isCollision(giant, Body{touching, 1, 2}));
    }
    EXPECT_FALSE(isCollision(giant, std::nullopt));
}

TEST(Geometry, DrawsStayInRangeAndRefuseMoreThanThereIs) {
    Random random{1};
    EXPECT_THAT(randomIntRepeat(random, 1, 2, 9), AllOf(SizeIs(9), Each(AnyOf(1, 2))));
    EXPECT_THAT(randomIntNoRepeat(random, 1, 5, 5), Optional(UnorderedElementsAre(1, 2, 3, 4, 5)));
    EXPECT_EQ(randomIntNoRepeat(random, 1, 5, 6), std::nullopt);
    EXPECT_THAT(randomInRect(random, 0, 1, 5, 6, 4),
                UnorderedElementsAre(GroundPoint{0, 5}, GroundPoint{0, 6}, GroundPoint{1, 5}, GroundPoint{1, 6}));
    EXPECT_THAT(randomInRect(random, 0, 1, 5, 6, 5), IsEmpty());
    // Reversed limits give an empty result.
    EXPECT_THAT(randomInRect(random, 5, 0, 5, 0, 1), IsEmpty());

    std::set<std::string> points;
    for (int draw = 0; draw < 200; ++draw) points.insert(hashVector3(randomInCircle(random, {5, 0.5, 5}, 1)));
    // Within radius 1 lie the centre and its four direct neighbours, the diagonals being too far
    // away; the height is kept.
    EXPECT_THAT(points, ElementsAre("4:0.5:5", "5:0.5:4", "5:0.5:5", "5:0.5:6", "6:0.5:5"));
}

} // namespace
} // namespace gamelayer
