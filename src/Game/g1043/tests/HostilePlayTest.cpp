// Hostile runs that once broke a rule, kept as they were found.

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

} // namespace
} // namespace gamelayer::g1043::hostiletest
