#include <gmock/gmock.h>

#include "Game/g1032/tests/HallFixture.h"
#include "playtest/chaos/Chaos.h"

namespace gamelayer::g1032::halltest {
namespace {

using ::testing::IsEmpty;

TEST(GunHall, TheMapLoads) {
    Hall game;
    ASSERT_TRUE(game.hasStarted()) << ::testing::PrintToString(game.takeFailures());
}

TEST(GunHall, AVisitorSentOffForIdlingWhoComesBackAtOnceIsPaidForEachStay) {
    // Hostile runs in which a user logged in again a second after the idle kick, while the host still held the
    // connection that the hall had let go of, and was paid experience for both stays.
    const playtest::Scenario scenario = playtest::findScenario(playtest::scenarios(), "g1032");
    for (const std::uint64_t seed : {534, 1059}) {
        playtest::Chaos chaos{scenario, {.seed = seed}};
        EXPECT_THAT(chaos.play().breaches(), IsEmpty()) << seed;
    }
}

} // namespace
} // namespace gamelayer::g1032::halltest
