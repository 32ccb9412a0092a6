#include "engine_base/IArea.h"
#include "engine_base/value/Files.h"
#include "support/LogLines.h"
#include "support/Matchers.h"

namespace gamelayer {
namespace {

using namespace test;

TEST(IArea, HoldsItsMinButNotItsMaxWhicheverCornerComesFirst) {
    IArea area;
    area.init(10, 0, 0, 5, 5, -0.5);
    EXPECT_TRUE(area.inArea({0, 0, -0.5}));
    EXPECT_TRUE(area.inArea({9.9, 4.9, 4.9}));
    for (const Vector3 outside : {Vector3{10, 1, 1}, {1, 5, 1}, {1, 1, 5}, {1, -1, 1}}) {
        EXPECT_FALSE(area.inArea(outside));
    }
    EXPECT_TRUE(area.inAreaXZ({1, 500, 1}));
    EXPECT_EQ(area.getMinBlockPos(), (Vector3i{0, 0, 0}));

    IArea read;
    read.initByMatrix(readYaml("[[10, 0, 5], [0, 5, -0.5]]", "config.yml"));
    EXPECT_EQ(read, area);
}

TEST(IArea, BoxesThatTouchOverlapButThoseApartDoNot) {
    LogLines sink;
    const LogUtil log{sink};
    const IArea area{{0, 0, 0}, {5, 5, 5}};
    EXPECT_EQ(area.getOverlapArea({{5, 1, -1}, {8, 9, 3}}, log), (IArea{{5, 1, 0}, {5, 5, 3}}));
    EXPECT_EQ(area.getOverlapArea({{6, 0, 0}, {8, 5, 5}}, log), std::nullopt);
    EXPECT_THAT(sink.printed, testing::ElementsAre("not OverlapArea"));
}

} // namespace
} // namespace gamelayer
