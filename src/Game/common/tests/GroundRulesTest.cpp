/*
 * Checks two ground rules: the step that a yaw stands for, and the number of snowball hits after
 * which a block turns to air. The yaw needs no game. The counter is built from the world of a
 * running room, and its hits are reported to it directly instead of by thrown snowballs.
 */
#include <map>
#include <optional>

#include "Game/common/snowball/HitCounter.h"
#include "Game/common/world/YawStep.h"
#include "engine_base/define/BlockID.h"
#include "engine_server/Room.h"
#include "standin/server/World.h"
#include "support/Playtest.h"

namespace gamelayer::common {
namespace {

using namespace playtest;

TEST(YawStep, EachEighthReachesFromAboveItsLowerBoundUpToItsUpperOne) {
    struct Case {
        double yaw;
        GroundStep step;
    };
    // 22.5 still belongs to the eighth around 0, and 22.6 to the next. Angles outside one turn
    // wrap: -22.5 is 337.5 and gives {1, 1}, and 765 is two turns and 45.
    const Case cases[] = {
        {0, {0, 1}},     {22.5, {0, 1}},  {22.6, {-1, 1}},  {45, {-1, 1}},  {67.5, {-1, 1}}, {90, {-1, 0}},
        {135, {-1, -1}}, {180, {0, -1}},  {202.5, {0, -1}}, {225, {1, -1}}, {270, {1, 0}},   {315, {1, 1}},
        {337.5, {1, 1}}, {337.6, {0, 1}}, {360, {0, 1}},    {-100, {1, 0}}, {-22.5, {1, 1}}, {765, {-1, 1}},
    };
    for (const Case& item : cases) {
        const GroundStep step = yawStep(item.yaw);
        EXPECT_EQ(step, item.step) << "yaw " << item.yaw << " gives " << step.dx << ", " << step.dz;
    }
}

TEST(HitCounter, AListedBlockStandsItsHitsAtOnePositionAndASpentCountStays) {
    const std::map<int, int> hits{{BlockID::PLANKS, 3}, {BlockID::STONE, 1}};
    std::optional<HitCounter> counter;
    // The set-up refers to `hits` and `counter`, so both are declared before the game and outlive
    // it.
    Playtest game{[&](Room& room) { counter.emplace(room.engineWorld(), hits); }};
    game.settle();
    auto& world = *game.host.world;
    const Vector3i planks{1, 64, 1}, stone{2, 64, 1}, dirt{3, 64, 1};
    world.setBlock(planks, BlockID::PLANKS, 0, 0, true);
    world.setBlock(stone, BlockID::STONE, 0, 0, true);
    world.setBlock(dirt, BlockID::DIRT, 0, 0, true);
    const auto hit = [&](const Vector3i& block) {
        counter->onSnowballHit(
            {static_cast<double>(block.x), static_cast<double>(block.y), static_cast<double>(block.z)});
        return world.getBlockId(block);
    };

    EXPECT_EQ(hit(planks), BlockID::PLANKS);
    EXPECT_EQ(hit(planks), BlockID::PLANKS);
    EXPECT_EQ(hit(planks), BlockID::AIR);
    // What is built there later no longer gives way.
    world.setBlock(planks, BlockID::DIRT, 0, 0, true);
    // Unlisted dirt would go at its first hit, but the spent count belongs to the position, not to
    // the block.
    EXPECT_EQ(hit(planks), BlockID::DIRT);
    // A block of one hit goes at once, and an unlisted one at its first hit, each time anew.
    EXPECT_EQ(hit(stone), BlockID::AIR);
    EXPECT_EQ(hit(dirt), BlockID::AIR);
    world.setBlock(dirt, BlockID::DIRT, 0, 0, true);
    EXPECT_EQ(hit(dirt), BlockID::AIR);
}

} // namespace
} // namespace gamelayer::common
