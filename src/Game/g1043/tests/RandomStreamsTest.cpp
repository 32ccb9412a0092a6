/*
 * Checks the weighted draws by name: how weights become a table of columns, how often each column
 * is drawn, and how the seed follows the clock. A stream has to be built under its name before its
 * weights count, and building it again replaces it. Reseeding affects the draws that come after
 * it, so the seed test compares whole runs of draws.
 */
#include <array>
#include <cmath>
#include <optional>
#include <vector>

#include "Game/common/random/ClockSeed.h"
#include "Game/g1043/tests/GunGameFixture.h"

namespace gamelayer::g1043::randomstreamstest {
namespace {

using namespace testing;
using gungametest::GunGame;

TEST(RandomStreams, TheAliasTablesOfTheWeights) {
    struct Case {
        std::vector<double> weights;
        std::vector<double> prob;
        std::vector<std::optional<int>> alias;
    };
    // Each weight is multiplied by the number of columns, and a column above 1 fills up those
    // below it. For the first case that gives 0.4, 0.8, 1.2, 1.6: column 3 fills column 1 and
    // keeps 0.6, column 4 fills column 2 and then column 3 and ends at exactly 1, with no alias.
    const Case cases[] = {
        {{0.1, 0.2, 0.3, 0.4}, {0.4, 0.8, 0.6, 1}, {3, 4, 4, std::nullopt}},
        {{0.3, 0.7}, {0.6, 1}, {2, std::nullopt}},
        // Whole numbers make a uniform choice.
        {{1, 2, 3}, {1, 1, 1}, {std::nullopt, std::nullopt, std::nullopt}},
        {{1, 0}, {1, 0}, {std::nullopt, 1}},
    };
    for (const Case& test : cases) {
        const RandomUtil::Stream stream = RandomUtil::init(test.weights);
        // Columns count from 1, so slot 0 is extra and the expected lists are read one place
        // lower.
        ASSERT_EQ(stream.prob.size(), test.weights.size() + 1);
        for (std::size_t column = 1; column <= test.weights.size(); ++column) {
            SCOPED_TRACE(::testing::Message() << test.weights.size() << " weights, column " << column);
            EXPECT_NEAR(stream.prob[column], test.prob[column - 1], 1e-9);
            EXPECT_EQ(stream.alias[column], test.alias[column - 1]);
        }
    }
}

TEST(RandomStreams, DrawsComeWithTheChancesOfTheWeightsAndOnlyAMissingAliasGivesNone) {
    GunGame gun;
    RandomUtil& streams = gun.match().randomUtil;
    streams.initRandomSeed("weights", {0.1, 0.2, 0.3, 0.4});
    constexpr int draws = 200000;
    std::array<int, 5> seen{};
    int none = 0;
    for (int i = 0; i < draws; ++i) {
        const std::optional<int> column = streams.get("weights");
        if (!column) {
            ++none;
            continue;
        }
        ASSERT_THAT(*column, AllOf(Ge(1), Le(4)));
        ++seen[static_cast<std::size_t>(*column)];
    }
    for (int column = 1; column <= 4; ++column) {
        // The spread of such a share over 200000 draws is about 0.001, so 0.005 leaves room for
        // chance but not for a wrong table.
        EXPECT_NEAR(seen[static_cast<std::size_t>(column)] / static_cast<double>(draws), column / 10.0, 0.005);
    }
    // Only the last column has no alias: a coin of exactly 1 on it, one draw in 400000.
    EXPECT_LT(none, 10);
}

TEST(RandomStreams, ANameNeverBuiltGivesColumnOneAndBuildingItAgainReplacesItAtOnce) {
    GunGame gun;
    RandomUtil& streams = gun.match().randomUtil;
    EXPECT_EQ(streams.get("nothing"), 1);
    streams.initRandomSeed("stream", {1, 0});
    for (int i = 0; i < 50; ++i) EXPECT_THAT(streams.get("stream"), AnyOf(Eq(1), Eq(std::nullopt)));
    // The old weights allowed column 1 alone and the new ones column 2 alone, so a single leftover
    // draw would show.
    streams.initRandomSeed("stream", {0, 1});
    for (int i = 0; i < 50; ++i) EXPECT_THAT(streams.get("stream"), AnyOf(Eq(2), Eq(std::nullopt)));
}

TEST(RandomStreams, TwoReseedsInOneSecondRepeatTheDrawsThatFollow) {
    // The seed is the last seven digits of the second in reverse: 5612345 becomes 5432165.
    EXPECT_EQ(common::reversedSecondSeed(1545612345), 5432165u);
    GunGame gun;
    RandomUtil& streams = gun.match().randomUtil;
    streams.initRandomSeed("ten", {1, 2, 3, 4, 5, 6, 7, 8, 9, 10});
    const auto drawTen = [&] {
        std::vector<std::optional<int>> drawn;
        for (int i = 0; i < 10; ++i) drawn.push_back(streams.get("ten"));
        return drawn;
    };
    streams.setRandomSeed();
    const auto first = drawTen();
    gun.game.run(std::chrono::milliseconds{400});
    streams.setRandomSeed();
    EXPECT_EQ(drawTen(), first);
    gun.game.run(std::chrono::seconds{1});
    streams.setRandomSeed();
    // Whole-number weights make the ten columns equally likely, so two runs of ten would agree by
    // chance once in 10^10.
    EXPECT_NE(drawTen(), first) << "another second, another seed";
}

} // namespace
} // namespace gamelayer::g1043::randomstreamstest
