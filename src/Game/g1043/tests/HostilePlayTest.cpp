// Hostile runs that once broke a rule, kept as they were found. The script has changed since, so each fault is also
// held by an ordinary test: the rank image in PlayerTest, the round of a payment before the first one in the
// settlement check's tests.

#include <cstdint>

#include <gmock/gmock.h>

#include "playtest/Scenario.h"
#include "playtest/chaos/Chaos.h"

namespace gamelayer::g1043::hostiletest {
namespace {

using namespace testing;

TEST(HostileDuels, ADuelLeftInItsPreparationIsSettledBeforeAnyFightBeginsARound) {
    // A run in which a duel ended while its arena prepared, before any arena's fight had started a reward round, and
    // the next duel's settlement was taken for a second one of the same round.
    const playtest::Scenario scenario = playtest::findScenario(playtest::scenarios(), "g1045");
    playtest::Chaos chaos{scenario, {.seed = 234}};
    EXPECT_THAT(chaos.play().breaches(), IsEmpty());
}

TEST(HostileDuels, AForgedSeasonSegmentAtTheTopOfItsRangeStillShowsItsRankImage) {
    // Runs in which the season service answered the largest whole number as a segment, whose image is that plus one.
    const playtest::Scenario scenario = playtest::findScenario(playtest::scenarios(), "g1045");
    for (const std::uint64_t seed : {279, 427}) {
        playtest::Chaos chaos{scenario, {.seed = seed}};
        EXPECT_THAT(chaos.play().breaches(), IsEmpty()) << seed;
    }
}

} // namespace
} // namespace gamelayer::g1043::hostiletest
