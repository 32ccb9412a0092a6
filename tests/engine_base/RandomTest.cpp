#include "engine_base/Errors.h"
#include "engine_base/Random.h"
#include "support/Matchers.h"

namespace gamelayer {
namespace {

using namespace testing;

TEST(Random, OneSeedGivesOneRunAndAForkGoesItsOwnWay) {
    Random first{7}, second{8};
    EXPECT_NE(Random{7}.next(), second.next());
    second.reseed(7);
    EXPECT_EQ(first.uuid(), second.uuid());
    Random child = first.fork();
    EXPECT_NE(child.next(), first.next());
    EXPECT_THAT(child.uuid(), MatchesRegex("[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}"));
}

TEST(Random, DrawsAreUniformWithBothEndsIncluded) {
    Random random{1};
    std::map<int, int> counts;
    for (int draw = 0; draw < 9000; ++draw) ++counts[random.between(-1, 1)];
    const auto third = AllOf(Gt(2800), Lt(3200));
    EXPECT_THAT(counts, ElementsAre(Pair(-1, third), Pair(0, third), Pair(1, third)));
    EXPECT_NO_THROW(random.between(INT64_MIN, INT64_MAX));
    EXPECT_THROW(random.between(1, 0), UsageError);
    EXPECT_THROW(random.index(0), UsageError);
}

TEST(Random, ScriptedDrawsComeFirstInOrderWithinTheirBoundsAndThenTheGeneratorGoesOn) {
    Random scripted{5}, plain{5};
    scripted.script({3, 0});
    EXPECT_EQ(scripted.between(1, 6), 3);
    EXPECT_EQ(scripted.index(2), 0U);
    EXPECT_EQ(scripted.between(1, 100), plain.between(1, 100));

    scripted.script({7});
    EXPECT_THROW(scripted.between(1, 6), UsageError);
    EXPECT_EQ(scripted.between(1, 6), plain.between(1, 6));
}

} // namespace
} // namespace gamelayer
