/*
 * Checks the draws of SceneRotation with seeded randomness, so that a failing run can be repeated.
 */
#include <gtest/gtest.h>

#include "Game/common/scene/SceneRotation.h"

namespace gamelayer::common {

namespace {

std::vector<int> drawsOf(std::vector<int> scenes, int count, std::uint64_t seed) {
    SceneRotation<int> rotation{std::move(scenes)};
    Random random{seed};
    std::vector<int> draws;
    for (int draw = 0; draw < count; ++draw) draws.push_back(rotation.randomScene(random));
    return draws;
}

TEST(SceneRotation, EveryThirdDrawFromTheFourthOnGivesAnotherSceneThanTheOneBefore) {
    for (std::uint64_t seed = 1; seed <= 50; ++seed) {
        const auto draws = drawsOf({1, 2}, 40, seed);
        // Compares index 3 with 2, 6 with 5 and so on to 39 with 38. That is 13 pairs for each of
        // 50 seeds, too many for free draws between two scenes to pass by luck.
        for (std::size_t index = 3; index < draws.size(); index += 3) EXPECT_NE(draws[index], draws[index - 1]);
    }
}

TEST(SceneRotation, TheOnlySceneIsDrawnEveryTime) {
    EXPECT_EQ(drawsOf({7}, 10, 1), std::vector<int>(10, 7));
}

TEST(SceneRotation, RefusesToRotateNoScene) {
    EXPECT_THROW(SceneRotation<int>{{}}, DataError);
}

} // namespace

} // namespace gamelayer::common
